/*
 * Drops a volley of mines one by one and runs each of them from its throw to its blast. The weapon
 * turns a release of the throttle into a routine that spawns the mines, giving each its source and
 * its place in the volley. A mine launches itself in Start, rolls by its own torque, and detonates
 * on a qualifying touch. Detonating switches on the blast area, and OnEntered then deals damage
 * and a push to what that area meets.
 */
#include "weapons/kinds/launchers/roller_mines.h"

#include <algorithm>

#include "core/controllers/state_controller.h"
#include "core/helpers/explosion_forces.h"
#include "core/pool/particle_pool.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/contact.h"
#include "engine/prelude.h"
#include "engine/scene/wait.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {

SV_COMPONENT(RollerMinesWeapon);
SV_COMPONENT(RollerMinesController);

void RollerMinesWeapon::Describe(Fields& fields) {
  BaseWeapon::Describe(fields);
  fields("projectilePrefab", projectilePrefab);
  fields("spawnOrigin", spawnOrigin);
  fields("timeToNextRocket", timeToNextRocket);
  fields("lastRocketNumber", lastRocketNumber);
}

void RollerMinesWeapon::FixedUpdate() {
  const Boulder* boulder = Boulder::Instance();
  if (!StateController::IsGameRunning() || !boulder || !weapon()) return;
  if (boulder->input().isPushing) {
    lastPush = true;
  } else if (std::exchange(lastPush, false)) {
    Fire();
  }
}

void RollerMinesWeapon::Fire() {
  if (cooldownTimeLeft > 0 || !weapon()) return;
  BaseWeapon::Fire();
  const WeaponUpgradeLevel& row = weaponUpgrade();
  // The numbers are passed by value, so a volley under way keeps its count and delay even if the
  // weapon's row changes.
  StartRoutine(Eject(row.count, row.delay));
}

Routine RollerMinesWeapon::Eject(int count, float delay) {
  for (int i = 0; i < count; ++i) {
    // The wait comes before each mine, the first included: a count of 3 with a delay of 0.2 drops
    // them 0.2, 0.4 and 0.6 s after the release. A count of 0 drops none.
    co_await Seconds(delay);
    EjectMines(i);
  }
}

void RollerMinesWeapon::EjectMines(int ejectIndex) {
  if (!projectilePrefab) return Log::Error("[RollerMinesWeapon] {} has no mine to drop", node().name());
  const Vec2 origin = (spawnOrigin ? *spawnOrigin : node()).transform().position();
  Node* mine = ParticlePool::InstantiateObject(projectilePrefab, origin, 0);
  if (!mine) return;
  if (auto* part = mine->GetComponent<SubWeapon>()) {
    part->SetSource(*this);
    // Has to be set before the mine's Start, where Launch reads it.
    if (auto* roller = dynamic_cast<RollerMinesController*>(part)) roller->exitIndex = ejectIndex;
  }
  // The second argument starts at 1, rises by 0.2 with each mine and stays at 2 from the sixth on.
  SoundManager::PlaySound("rocket_fire", Clamp(1 + 0.2f * ejectIndex, -2.0f, 2.0f));
}

void RollerMinesController::Describe(Fields& fields) {
  fields("targetPusherIntensity", targetPusherIntensity);
  fields("modifier", modifier);
  fields("explosionForce", explosionForce);
  fields("explosionRadius", explosionRadius);
  fields("primeTime", primeTime);
  fields("sprites", sprites);
  fields("explosionDamageRadius", explosionDamageRadius);
  fields("particleExplosion", particleExplosion);
  fields("upgradeVisuals", upgradeVisuals);
  fields("circle", circle);
  fields("baseEjectDirection", baseEjectDirection);
  fields("orderEjectDirection", orderEjectDirection);
}

void RollerMinesController::OnSetBaseWeapon() {
  _shot = FiredShot::Of(*this);
  // At least 1, because the blast divides by it.
  _count = std::max(weaponUpgrade().count, 1);
}

void RollerMinesController::Start() {
  rb = node().GetComponent<Body>();
  Launch();
}

void RollerMinesController::Launch() {
  if (!rb) return Log::Error("[RollerMinesController] {} has no body", node().name());
  const Boulder* boulder = Boulder::Instance();
  // Each later mine is thrown harder, which spreads the string out. By default, index 0 adds (5,
  // 2.5) to the boulder's velocity and index 2 adds (9, 5.5).
  movementVelocity = (boulder ? boulder->rigid2d().velocity() : Vec2{}) + baseEjectDirection +
                     orderEjectDirection * static_cast<float>(exitIndex);
  rb->SetVelocity(movementVelocity);
}

void RollerMinesController::FixedUpdate() {
  if (!activated) Roll();
  primeTime -= Time::fixedDeltaTime();
}

void RollerMinesController::Roll() {
  if (!rb) return;
  // The torque builds up evenly and reaches its target after one second of rolling, then stays
  // there.
  pusherCurrentIntensity =
      std::min(targetPusherIntensity, pusherCurrentIntensity + targetPusherIntensity * Time::fixedDeltaTime());
  // Clockwise, so that it rolls forward, down the hill.
  if (rb->spin() > -targetPusherIntensity) rb->AddTorque(-pusherCurrentIntensity);
}

void RollerMinesController::OnTouched(const Contact& contact) {
  // Not armed until `primeTime` falls below zero; a touch before that is dropped, not remembered.
  if (activated || primeTime >= 0) return;
  const Node& other = contact.other.node();
  // Only a zombie's torso, which carries the zombie itself, sets a mine off; its head and legs do not.
  if (!other.GetComponent<Destructible>() && !other.GetComponent<Zombie>()) return;
  Detonate();
}

void RollerMinesController::Detonate() {
  // Set before the blast area is switched on, since OnEntered ignores whatever enters until then.
  // It also stops Roll, and makes a second call do nothing.
  if (std::exchange(activated, true)) return;
  if (circle) circle->SetEnabled(false);
  if (rb) {
    // With the circle off, speed and gravity must go as well, or the blast would move away from
    // where the mine went off.
    rb->SetVelocity({});
    rb->SetGravityScale(0);
  }
  if (explosionDamageRadius) explosionDamageRadius->SetActive(true);
  if (particleExplosion) particleExplosion->SetActive(true);
  if (sprites) sprites->SetActive(false);
  SoundManager::PlaySound("rocket_explode", true);
  Destroy(node(), BLAST_SECONDS);
}

void RollerMinesController::OnEntered(Collider& other) {
  if (!activated || !_shot.isLoaded) return;
  const Vec2 from = transform().position();
  if (auto* block = other.node().GetComponent<Destructible>()) {
    // The volley shares out the weapon's damage: at 90 for a block and 3 mines, each blast deals
    // 30.
    block->ApplyDamage(_shot.BlockDamage(block->matType) / _count, _shot.tierNumber);
    Blast(block->thisRigid2D(), from);
  }
  // The blast hits a zombie through its torso only, and once per mine.
  Zombie* zombie = other.node().GetComponent<Zombie>();
  if (zombie && std::ranges::none_of(_blasted, [zombie](const Ref<Zombie>& hit) { return hit.get() == zombie; })) {
    _blasted.emplace_back(zombie);
    zombie->TakeDamage(_shot.damage / _count, _shot.tierNumber, true);
    Blast(zombie->rb(), from);
  }
}

void RollerMinesController::Blast(Body* body, Vec2 from) {
  if (!body) return;
  const float mass = rb ? rb->mass() : 1;
  // Scaled by the mine's own mass, not the target's, and varied by 5% either way: a force of 40 at
  // mass 1 gives 38 to 42.
  AddExplosionForce(*body, explosionForce * Random::Range(0.95f, 1.05f) * mass, from, explosionRadius);
}

}  // namespace sv
