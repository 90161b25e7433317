/*
 * Steers a homing rocket, one state per FixedUpdate: Init throws it, FlyUp slows it, and
 * TargetEnemy chases until a hit or the time limit calls Explode, which removes the node. Rockets
 * share missilesInFlight, joined in OnCreate and left in Explode or OnDestroy; FindClosestZombie
 * reads it so that a salvo spreads over several zombies. The first target can only be a zombie,
 * while later choices through RetargetChoice may also be a wall. Update handles looks alone: the
 * sprite's angle and the crosshair.
 */
#include "weapons/kinds/launchers/missile_controller.h"

#include <algorithm>

#include "core/controllers/state_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "run/level_controller.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/launchers/launch_flight.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/mount/base_weapon.h"
#include "weapons/mount/weapon_targets.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_animator.h"
#include "world/enemies/zombie.h"
#include "world/enemies/zombie_wall.h"
#include "world/objects/destructible.h"

namespace sv {

SV_COMPONENT(MissileController);

std::vector<Ref<MissileController>> MissileController::missilesInFlight;

namespace {

float SqrDistance(Vec2 a, Vec2 b) { return SqrLength(a - b); }

}  // namespace

void MissileController::Describe(Fields& fields) {
  fields("rb", rb);
  fields("spriteTransform", spriteTransform);
  fields("explosionPrefab", explosionPrefab);
  fields("crosshairPrefab", crosshairPrefab);
  fields("upgradeVisuals", upgradeVisuals);
  fields("fireFx", fireFx);
  fields("explosionFx", explosionFx);
}

void MissileController::OnCreate() {
  state = State::Init;
  hasDoneExplosion = false;
  if (!rb) rb = node().GetComponent<Body>();
  CleanActiveMissiles();
  missilesInFlight.emplace_back(this);
}

void MissileController::OnDestroy() {
  // Covers a rocket that goes without exploding; after Explode its entry is already out and this
  // finds nothing more of it.
  std::erase_if(missilesInFlight, [this](const Ref<MissileController>& each) { return !each || each.get() == this; });
  if (crosshairInstance) Destroy(*crosshairInstance);
}

void MissileController::CleanActiveMissiles() {
  // Walks backwards, so that erasing an entry does not shift the ones still to be visited.
  for (size_t i = missilesInFlight.size(); i-- > 0;) {
    if (!missilesInFlight[i]) missilesInFlight.erase(missilesInFlight.begin() + static_cast<long>(i));
  }
}

void MissileController::UpgradeVisuals() {
  if (!source() || !weapon()) return;
  for (const UpgradeVisuals::UpgradeVisual& look : upgradeVisuals) {
    if (look.levelGate > weapon()->level()) continue;
    if (fireFx) fireFx->SetStartColor(look.gradient);
    if (explosionFx) explosionFx->SetStartColor(look.gradient);
    if (spriteTransform) {
      if (auto* sprite = spriteTransform->GetComponent<SpriteRenderer>()) sprite->SetSprite(look.spriteSwap);
    }
  }
}

void MissileController::FixedUpdate() {
  if (!rb) return;
  const float step = Time::fixedDeltaTime();
  switch (state) {
    case State::Init: {
      UpgradeVisuals();
      state = State::FlyUp;
      const Vec2 v = LaunchFlight::LaunchVelocity({40, 10});
      movementVelocity = v;
      lifeTime = 0;
      rb->SetVelocity(v);
      // The launch speed is kept as the chase speed, and the slowing in FlyUp does not lower it.
      // With the boulder at rest and no random part, the kick (40, 10) gives about 41.2.
      rocketMovementSpeed = std::max(Length(v), MIN_SPEED);
      break;
    }
    case State::FlyUp:
      // The velocity shrinks with each step, so after ten steps about 35% of it is left; the chase
      // then builds it up again from there.
      if (LaunchFlight::Climb(*rb, movementVelocity, flyTimer, step, FLY_UP_SECONDS)) {
        rb->SetDrag(0);
        _target = FindClosestZombie();
        if (_target) ShowCrosshair(true);
        state = State::TargetEnemy;
      }
      break;
    case State::TargetEnemy: {
      lifeTime += step;
      if (lifeTime >= MAX_CHASE_SECONDS) {
        state = State::Dead;
        Explode();
        break;
      }
      // A living target is kept even when another zombie comes nearer; a new choice is made only
      // once it is dead or gone.
      if (!_target || _target->IsDead()) {
        _target = RetargetChoice();
        if (crosshairInstance) crosshairInstance->SetActive(false);
      }
      if (!_target || _target->IsDead()) {
        // With nothing to chase, the rocket flies straight on at chase speed and searches again
        // each step. Its lifetime still counts, so it bursts in the end. A zero velocity has no
        // direction and is left alone.
        const Vec2 heading = rb->velocity();
        if (SqrLength(heading) > 0) rb->SetVelocity(Normalized(heading) * rocketMovementSpeed);
        break;
      }
      targetVelocity = Normalized(_target->transform().position() - rb->position()) * rocketMovementSpeed;
      // Limits the turn: a full reversal at speed 40 is a change of 80 and takes 40 steps, so the
      // rocket swings round rather than snapping to its target.
      movementVelocity = MoveTowards(movementVelocity, targetVelocity, STEER_STEP);
      rb->SetVelocity(movementVelocity);
      ShowCrosshair(true);
      break;
    }
    case State::Dead:
    case State::Finished: break;
  }
}

void MissileController::ShowCrosshair(bool show) {
  if (!_target) return;
  // Made on first need and then reused for later targets; Explode or OnDestroy removes it.
  if (!crosshairInstance) {
    if (!crosshairPrefab) return;
    crosshairInstance = Instantiate(*crosshairPrefab, {.position = _target->transform().position(), .rotation = 0});
  }
  crosshairInstance->SetActive(show);
}

void MissileController::Update() {
  if (!rb) return;
  const Vec2 velocity = rb->velocity();
  if (spriteTransform && SqrLength(velocity) > 0) {
    // The angle is measured from the x axis while the sprite points up when unrotated: flying up
    // gives 90 - 90 = 0, flying right gives -90.
    spriteTransform->transform().SetRotation(std::atan2(velocity.y, velocity.x) * RAD_TO_DEG - 90);
  }
  if (crosshairInstance && _target) {
    const Vec2 at = _target->transform().position();
    // Has the last word over ShowCrosshair: a crosshair switched on in the physics step is hidden
    // again here while the rocket is too far off.
    crosshairInstance->SetActive(Distance(rb->position(), at) < CROSSHAIR_DISTANCE &&
                                 _target->node().activeInHierarchy());
    crosshairInstance->transform().SetPosition(at);
  }
}

void MissileController::OnHit(Collider& other) {
  // Contacts during the climb do nothing, and neither does a second one after the burst, since the
  // state has moved on by then.
  if (state != State::TargetEnemy || !_shot.isLoaded) return;
  const std::string& tag = other.node().tag();
  if (tag == "Zombie") {
    Zombie* zombie = Zombie::FindParentZombie(other.node());
    if (!zombie) return;
    zombie->TakeDamage(_shot.damage, _shot.tierNumber, true);
  } else if (tag == "Destructible") {
    if (auto* block = other.node().GetComponent<Destructible>()) block->ApplyDamage(_shot.BlockDamage(block->matType));
  } else if (tag != "Hill") {
    return;
  }
  state = State::Dead;
  Explode();
}

void MissileController::Explode() {
  // When the run is not going on, the rocket goes without blast, shake or sound, but the cleanup
  // below still takes place.
  if (!hasDoneExplosion && StateController::IsGameRunning()) {
    hasDoneExplosion = true;
    const Vec2 at = rb ? rb->position() : transform().position();
    if (explosionPrefab) Instantiate(*explosionPrefab, {.position = at, .rotation = Random::Range(0.f, 360.f)});
    if (Boulder* boulder = Boulder::Instance()) boulder->animator().Shake(SHAKE);
    SoundManager::PlaySound("rocket_explode", true);
  }
  if (crosshairInstance) Destroy(*crosshairInstance);
  crosshairInstance = nullptr;
  // Leaves the list here already, so that the other rockets stop counting its target as taken.
  std::erase_if(missilesInFlight, [this](const Ref<MissileController>& each) { return !each || each.get() == this; });
  Destroy(node());
  state = State::Finished;
}

Zombie* MissileController::FindClosestZombie() const {
  if (!rb) return nullptr;
  const Vec2 at = rb->position();
  Zombie* nearest = nullptr;
  Zombie* nearestFree = nullptr;
  float best = UNLIMITED;
  float bestFree = UNLIMITED;
  for (Zombie* zombie : LivingZombies()) {
    const Vec2 position = zombie->transform().position();
    if (position.x <= at.x - 1) continue;
    const float distance = SqrDistance(position, at);
    if (distance < best) best = distance, nearest = zombie;
    // The rocket's own entry is in this list too. It does no harm, because the search is made when
    // its target is empty or dead.
    const bool taken = std::ranges::any_of(missilesInFlight, [zombie](const Ref<MissileController>& missile) {
      return missile && missile->_target.get() == zombie;
    });
    if (!taken && distance < bestFree) bestFree = distance, nearestFree = zombie;
  }
  // With a taken zombie at squared distance 4 and a free one at 9, the free one is chosen. If all
  // are taken, the nearest is shared.
  return nearestFree ? nearestFree : nearest;
}

BoulderDestroyable* MissileController::FindClosestZombieWall() const {
  if (!rb) return nullptr;
  const Vec2 at = rb->position();
  ZombieWall* nearest = nullptr;
  // Compared with squared distances, so the limit is about 3162 units. Walls are not checked for
  // being taken, and several rockets may chase the same one.
  float best = WALL_SEARCH_RANGE;
  for (ZombieWall* wall : LivingZombieWalls()) {
    const Vec2 position = wall->transform().position();
    if (position.x <= at.x - 1) continue;
    const float distance = SqrDistance(position, at);
    if (distance < best) best = distance, nearest = wall;
  }
  return nearest;
}

BoulderDestroyable* MissileController::RetargetChoice() const {
  Zombie* zombie = FindClosestZombie();
  BoulderDestroyable* wall = FindClosestZombieWall();
  // With one kind absent the other is returned, and null when there is neither.
  if (!zombie || !wall) return zombie ? static_cast<BoulderDestroyable*>(zombie) : wall;
  const Vec2 at = rb->position();
  return SqrDistance(wall->transform().position(), at) < SqrDistance(zombie->transform().position(), at)
             ? wall
             : static_cast<BoulderDestroyable*>(zombie);
}

}  // namespace sv
