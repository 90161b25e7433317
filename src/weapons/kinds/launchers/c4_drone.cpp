/*
 * Steers a flying charge from launch to explosion as a small state machine. Once OnSetBaseWeapon
 * has armed it, FixedUpdate takes it through Init, FlyUp, Target, Dead and Finished, one state per
 * physics step at most. While in Target it picks a block, bends its flight toward it and keeps a
 * marker on it; running out of time or touching stone leads to Dead. Explode then spawns the blast
 * and removes both the drone and its marker.
 */
#include "weapons/kinds/launchers/c4_drone.h"

#include "core/controllers/state_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "run/level_controller.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/launchers/launch_flight.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/mount/explode_force.h"
#include "weapons/mount/weapon_targets.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_animator.h"
#include "world/objects/destructible.h"

namespace sv {

SV_COMPONENT(C4Drone);

void C4Drone::Describe(Fields& fields) {
  fields("targetingPrefab", targetingPrefab);
  fields("explosionPrefab", explosionPrefab);
  fields("boulderFollowOffset", _boulderFollowOffset);
}

void C4Drone::OnCreate() {
  state = State::Init;
  hasDoneExplosion = false;
  rb = node().GetComponent<Body>();
}

void C4Drone::OnSetBaseWeapon() {
  const WeaponUpgradeLevel& row = weaponUpgrade();
  // These figures are kept on the drone, so a change of upgrade row during the flight does not
  // alter it.
  _flyUpSeconds = row.delay;
  _huntSeconds = row.duration;
  _blastDamage = row.destructibleDamage;
  _isArmed = true;
}

void C4Drone::OnDestroy() {
  // The marker is created without a parent, so it would stay behind if the drone were removed
  // before exploding.
  if (_targetingInstance) Destroy(*_targetingInstance);
}

void C4Drone::FixedUpdate() {
  // The launch waits in Init until the weapon's figures have arrived.
  if (!rb || !_isArmed) return;
  const float step = Time::fixedDeltaTime();
  const Boulder* boulder = Boulder::Instance();
  switch (state) {
    case State::Init: {
      state = State::FlyUp;
      const Vec2 v = LaunchFlight::LaunchVelocity({20, 5});
      movementVelocity = v;
      lifeTime = 0;
      rb->SetVelocity(v);
      rocketMovementSpeed = std::max(Length(v), MIN_SPEED);
      break;
    }
    case State::FlyUp:
      if (LaunchFlight::Climb(*rb, movementVelocity, flyTimer, step, _flyUpSeconds)) {
        rb->SetDrag(0);
        state = State::Target;
      }
      break;
    case State::Target: {
      // Counts only the hunt: the climb does not use up any of _huntSeconds.
      lifeTime += step;
      if (lifeTime >= _huntSeconds) {
        state = State::Dead;
        break;
      }
      if (!targetDestructible || targetDestructible->IsDead()) {
        // Material outranks distance: a near metal block is passed over while the search finds any
        // stone, and wood comes last. The choice is then kept until that block dies or is gone.
        targetDestructible = FindClosestDestructible(MaterialType::Stone);
        if (!targetDestructible) targetDestructible = FindClosestDestructible(MaterialType::Metal);
        if (!targetDestructible) targetDestructible = FindClosestDestructible(MaterialType::Wood);
      }
      Vec2 direction;
      if (!targetDestructible || targetDestructible->IsDead()) {
        // With nothing to hunt, the drone makes for a post beside the boulder and searches again
        // on the next step.
        const Vec2 post = boulder ? boulder->rigid2d().position() + _boulderFollowOffset : rb->position();
        direction = Normalized(post - rb->position());
      } else {
        PlaceMarker();
        direction = Normalized(targetDestructible->BodyPosition() - rb->position());
      }
      targetVelocity = direction * rocketMovementSpeed;
      // The velocity changes by at most STEER_STEP per physics step, so the drone curves toward a
      // new target instead of snapping round.
      movementVelocity = MoveTowards(movementVelocity, targetVelocity, STEER_STEP);
      rb->SetVelocity(movementVelocity);
      break;
    }
    case State::Dead: Explode(); break;
    case State::Finished: break;
  }
}

void C4Drone::PlaceMarker() {
  if (!targetingPrefab) return;
  const Vec2 at = targetDestructible->BodyPosition();
  if (!_targetingInstance) _targetingInstance = Instantiate(*targetingPrefab, {.position = at, .rotation = 0});
  _targetingInstance->transform().SetPosition(at);
  _targetingInstance->transform().SetRotation(Random::Range(0.f, 360.f));
}

void C4Drone::Update() {
  // Physics steps and frames do not coincide; this keeps the marker on a moving block in the
  // frames between.
  if (_targetingInstance && targetDestructible)
    _targetingInstance->transform().SetPosition(targetDestructible->BodyPosition());
}

void C4Drone::OnInside(Collider& other) {
  if (state != State::Target || other.node().tag() != "Destructible") return;
  const auto* block = other.node().GetComponent<Destructible>();
  // Any stone block sets it off, not just the current target. The explosion itself follows in the
  // next physics step.
  if (block && block->matType == MaterialType::Stone) state = State::Dead;
}

void C4Drone::Explode() {
  // If the game is no longer running, the drone disappears without blast, shake or sound.
  if (!hasDoneExplosion && StateController::IsGameRunning()) {
    hasDoneExplosion = true;
    if (explosionPrefab) {
      Node& blast = Instantiate(*explosionPrefab, {.position = rb->position(), .rotation = Random::Range(0.f, 360.f)});
      if (auto* force = blast.GetComponent<ExplodeForce>()) force->destructibleDamage = _blastDamage;
    }
    if (Boulder* boulder = Boulder::Instance()) boulder->animator().Shake(SHAKE);
    SoundManager::PlaySound("rocket_explode", true);
  }
  if (_targetingInstance) Destroy(*_targetingInstance);
  // Cleared so that OnDestroy does not destroy the marker a second time.
  _targetingInstance = nullptr;
  Destroy(node());
  state = State::Finished;
}

Destructible* C4Drone::FindClosestDestructible(MaterialType material) const {
  if (!rb) return nullptr;
  const Vec2 at = rb->position();
  float best = REACH_SQUARED;
  Destructible* newest = nullptr;
  Destructible* previous = nullptr;
  Destructible* beforeThat = nullptr;
  for (Destructible* block : LivingBlocks()) {
    if (block->matType != material) continue;
    const Vec2 position = block->BodyPosition();
    // Skips blocks a unit or more behind: with the drone at x = 10, one at 9 is out and one at 9.5
    // still counts.
    if (position.x <= at.x - 1) continue;
    const float distance = SqrLength(position - at);
    if (distance >= best) continue;
    best = distance;
    // Remembers the last three blocks that each beat the nearest so far, so the runners-up depend
    // on the order of the list as well as on distance.
    beforeThat = previous;
    previous = newest;
    newest = block;
  }
  // Varies the choice so that drones do not all pick the nearest block. For blocks met at
  // distances 9, 6 and 4, the one at 6 is taken about 70% of the time, the one at 9 about 18% (0.3
  // * 0.6) and the nearest about 12%. A lone find is returned as it is.
  if (previous && Random::Value() >= 0.3f) return previous;
  if (beforeThat && Random::Value() >= 0.4f) return beforeThat;
  return newest;
}

}  // namespace sv
