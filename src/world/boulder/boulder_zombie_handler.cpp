#include "world/boulder/boulder_zombie_handler.h"

#include "core/controllers/state_controller.h"
#include "core/tunables/variables.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/joints/distance_joint.h"
#include "engine/prelude.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_animator.h"
#include "world/boulder/machine_stats.h"

namespace sv {
namespace {

[[maybe_unused]] constexpr float HIT_TRAUMA = 0.125f;
constexpr float GRIP_LENGTH = 0.0005f;

}  // namespace

SV_COMPONENT(BoulderZombieHandler);

void BoulderZombieHandler::Describe(Fields& fields) {
  fields("angularDragPerConnectedZombie", angularDragPerConnectedZombie);
  fields("linearDragPerConnectedZombie", linearDragPerConnectedZombie);
}

void BoulderZombieHandler::OnCreate() { _boulder = node().RequireComponent<Boulder>(); }

void BoulderZombieHandler::Start() { zombieConnectedDamage = StatRow(MachineStatType::PassiveDamage).secondaryValue; }

void BoulderZombieHandler::Update() {
  if (!StateController::IsGameRunning()) return;
  if (Time::time() > hitZombiesClearTime) {
    hitZombies.clear();
    hitZombiesClearTime = Time::time() + HIT_ZOMBIE_CLEAR_DURATION;
  }
  // TODO(#5): drop the inactive and the dead from connectedZombies, then walk a copy and call
  // Zombie::TakeDamage(ComputeZombieDamage() * Time::deltaTime()), without a flash.
}

void BoulderZombieHandler::HitZombie(const Contact&) {
  // TODO(#5): for the living, free Zombie::FindParentZombie of contact.other: Shake(HIT_TRAUMA) if it is new to
  // hitZombies, call SetConnected(true), and Pin(contact) if it took hold.
}

void BoulderZombieHandler::Pin(const Contact& contact) {
  auto& grip = contact.other.node().AddComponent<DistanceJoint>();
  grip.ConnectAt(_boulder->rigid2d(), contact.point);
  grip.SetDistance(GRIP_LENGTH);
}

// TODO(#5): define AddZombie (without duplicates) and RemoveZombie, once Zombie is a complete type.

void BoulderZombieHandler::DisconnectZombies(float) {
  // TODO(#5): walk a copy of connectedZombies backwards; where the chance exceeds a draw, call SetConnected(false).
}

float BoulderZombieHandler::ComputeAngularDragModifier() const {
  // TODO(#5): multiply by LevelController's zombieDragMultiplier.
  return angularDragPerConnectedZombie->Value() * Burden();
}

float BoulderZombieHandler::ComputeDragModifier() const { return linearDragPerConnectedZombie->Value() * Burden(); }

float BoulderZombieHandler::ComputeZombieDamage() const {
  return _boulder->isPowerBallActive() ? Boulder::POWER_BALL_DAMAGE : zombieConnectedDamage;
}

}  // namespace sv
