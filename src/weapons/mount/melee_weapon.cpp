/*
 * Runs weapons that hurt by touch. Update derives from the screen input whether the weapon is
 * active and drains the pause between hits; Hit then uses both to accept or ignore a contact.
 * Zombies take damage that depends on the speed of the impact, blocks take the damage of the base
 * weapon. A gimballed weapon is also turned towards the nearest zombie in LateUpdate.
 */
#include "weapons/mount/melee_weapon.h"

#include "core/controllers/state_controller.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "run/level_controller.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/mount/sub_weapon.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_animator.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

constexpr float FULL_HIT_SPEED = 30;
constexpr float LEAST_SHARE = 0.5f;
/// A zombie's hit lands this far below the part that was touched.
constexpr float HIT_DROP = 0.4f;

bool IsScreenHeld() {
  for (int button = 0; button < 3; ++button) {
    // A press counts on its own, besides the held state, for each of the three buttons.
    if (Input::IsMouseHeld(button) || Input::WasMousePressed(button)) return true;
  }
  return false;
}

Zombie* ClosestZombie(Vec2 position, float range) {
  LevelController* level = LevelController::instance();
  if (!level) return nullptr;
  Zombie* closest = nullptr;
  float best = UNLIMITED;
  for (Zombie* zombie : level->GetZombiesInRadius(position, range)) {
    const float distance = Distance(zombie->transform().position(), position);
    // The strict comparison keeps the first of two zombies at the same distance.
    if (distance < best) best = distance, closest = zombie;
  }
  return closest;
}

}  // namespace

SV_COMPONENT(MeleeWeapon);

void MeleeWeapon::Describe(Fields& fields) {
  BaseWeapon::Describe(fields);
  fields("doMeleeDamage", doMeleeDamage);
  fields("TriggerStayInvokesEnter", TriggerStayInvokesEnter);
  fields("subWeapon", subWeapon);
  fields("gimballed", gimballed);
  fields("gimbalSearchRange", gimbalSearchRange);
  fields("gimbalRotateSpeed", gimbalRotateSpeed);
  fields("setActivated", setActivated);
  fields("triggerEntered", triggerEntered);
  fields("alwaysActive", alwaysActive);
  fields("activateOnHold", activateOnHold);
  fields("attackCooldown", attackCooldown);
  fields("activateCooldownDecay", activateCooldownDecay);
  fields("deactiveCooldownDecay", deactiveCooldownDecay);
}

void MeleeWeapon::OnCreate() { rigidbody = node().GetComponent<Body>(); }

float MeleeWeapon::SpeedFactor(float relativeSpeed) {
  // Slow contacts still do half the damage and fast ones never more than all of it: speed 6 gives
  // 0.5, 24 gives 0.8 and 45 gives 1.
  return std::min(1.0f, std::max(LEAST_SHARE, relativeSpeed / FULL_HIT_SPEED));
}

void MeleeWeapon::OnWeaponSet() {
  BaseWeapon::OnWeaponSet();
  // The part gets its source here, when this weapon already has its own data.
  if (subWeapon) subWeapon->SetSource(*this);
}

void MeleeWeapon::Update() {
  BaseWeapon::Update();
  if (!StateController::IsGameRunning()) return;
  // The comparison covers both modes: with activateOnHold the weapon works while the screen is
  // held, without it while the screen is free.
  isActivated = alwaysActive || (IsScreenHeld() == activateOnHold);
  setActivated.raised.Raise(isActivated);
  // The decay is a rate, so the pause can drain at different speeds in the two states: a pause of
  // 1 at decay 2 is over in half a second. It goes on falling below zero, which Hit treats as
  // ready.
  currentCooldown -= (isActivated ? activateCooldownDecay : deactiveCooldownDecay) * Time::deltaTime();
}

void MeleeWeapon::LateUpdate() {
  if (!gimballed) return;
  // The most it may turn this frame, in degrees: at a speed of 180 and a frame of 0.02 seconds,
  // 3.6.
  const float step = gimbalRotateSpeed * Time::deltaTime();
  const Zombie* target = ClosestZombie(transform().position(), gimbalSearchRange);
  if (!target) {
    const float local = transform().localRotation();
    // With no zombie in range it turns back to its rest angle on the mount at the same limited
    // speed.
    return transform().SetLocalRotation(local + std::clamp(DeltaAngle(local, 0), -step, step));
  }
  // The weapon points its "up" at the zombie.
  const Vec2 towards = target->transform().position() - transform().position();
  // At rotation 0 "up" already lies at 90 degrees, so that much is taken off.
  const float wanted = AngleOf(towards) - 90;
  const float now = transform().rotation();
  transform().SetRotation(now + std::clamp(DeltaAngle(now, wanted), -step, step));
}

void MeleeWeapon::Hit(Collider& other) {
  if (!weapon() || !isActivated || currentCooldown > 0) return;
  const std::string& tag = other.node().tag();
  if (tag.find("Zombie") != std::string::npos) {
    Zombie* zombie = Zombie::FindParentZombie(other.node());
    // A dead zombie neither takes damage nor uses up the pause.
    if (!zombie || zombie->IsDead()) return;
    if (doMeleeDamage) {
      Body* body = other.body();
      const Vec2 theirs = body ? body->velocity() : Vec2(0);
      const Vec2 ours = rigidbody ? rigidbody->velocity() : Vec2(0);
      // The velocities are subtracted as vectors, so moving along with a zombie makes for a weak
      // hit and running into it for a strong one. A missing body counts as standing still.
      const float damage = SpeedFactor(Length(theirs - ours)) * weaponUpgrade().damage;
      const Vec2 at = (body ? body->position() : other.transform().position()) - Vec2(0, HIT_DROP);
      StartRoutine(zombie->TakeDamageAfterPause(weaponUpgrade().delay, damage, at));
    }
    triggerEntered.Invoke(other);
    // Zombie contacts start the pause, even when doMeleeDamage is off. Hits on blocks do not start
    // it, though one already running holds them back too.
    currentCooldown = attackCooldown;
  } else if (tag.find("Destructible") != std::string::npos) {
    auto* block = other.node().GetComponent<Destructible>();
    if (!block) return;
    block->ApplyDamage(GetDestructibleDamage(*block));
    if (const Boulder* boulder = Boulder::Instance()) {
      boulder->animator().SpawnDestructibleSparks(other.ClosestPoint(transform().position()));
    }
  }
}

}  // namespace sv
