/*
 * Keeps the list of zombies that cling to the boulder and turns it into damage for them and drag
 * for the boulder. HitZombie asks a zombie to take hold through `Zombie::SetConnected` and pins
 * the touched body part if it does; DisconnectZombies asks for the release the same way. Update
 * drops stale entries before it deals damage. Drag and damage are computed on demand, so they
 * follow the list and the power ball at once.
 */
#include "world/boulder/boulder_zombie_handler.h"

#include "core/controllers/state_controller.h"
#include "core/tunables/variables.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/joints/distance_joint.h"
#include "engine/prelude.h"
#include "run/level_controller.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_animator.h"
#include "world/boulder/machine_stats.h"
#include "world/enemies/zombie.h"

namespace sv {
namespace {

constexpr float HIT_TRAUMA = 0.125f;
constexpr float GRIP_LENGTH = 0.0005f;

}  // namespace

SV_COMPONENT(BoulderZombieHandler);

void BoulderZombieHandler::Describe(Fields& fields) {
  fields("angularDragPerConnectedZombie", angularDragPerConnectedZombie);
  fields("linearDragPerConnectedZombie", linearDragPerConnectedZombie);
}

void BoulderZombieHandler::OnCreate() { _boulder = node().RequireComponent<Boulder>(); }

// Read once, so a later change of the stat does not arrive here by itself.
void BoulderZombieHandler::Start() { zombieConnectedDamage = StatRow(MachineStatType::PassiveDamage).secondaryValue; }

void BoulderZombieHandler::Update() {
  if (!StateController::IsGameRunning()) return;
  // One deadline serves the whole list: with a clear due at 10.5, a zombie hit at 10.4 may shake
  // the camera again just after 10.5.
  if (Time::time() > hitZombiesClearTime) {
    hitZombies.clear();
    hitZombiesClearTime = Time::time() + HIT_ZOMBIE_CLEAR_DURATION;
  }
  std::erase_if(connectedZombies, [](const Ref<Zombie>& zombie) {
    return !zombie || !zombie->node().activeInHierarchy() || zombie->IsDead();
  });
  // A kill takes the zombie off the list.
  const std::vector<Ref<Zombie>> clinging = connectedZombies;
  // Damage is per second: 60 at a frame of 0.02 seconds makes 1.2.
  const float damage = ComputeZombieDamage() * Time::deltaTime();
  for (const Ref<Zombie>& zombie : clinging) {
    if (zombie) zombie->TakeDamage(damage, false);
  }
}

void BoulderZombieHandler::HitZombie(const Contact& contact) {
  Zombie* zombie = Zombie::FindParentZombie(contact.other.node());
  // A zombie that already holds on is skipped, or every further step of contact would add another
  // joint.
  if (!zombie || zombie->IsDead() || zombie->connected) return;
  if (std::ranges::find(hitZombies, Ref<Zombie>(zombie)) == hitZombies.end()) {
    hitZombies.emplace_back(zombie);
    _boulder->animator().Shake(HIT_TRAUMA);
  }
  // Comes after the shake, which a zombie that fails to hold on causes too.
  if (zombie->SetConnected(true)) Pin(contact);
}

void BoulderZombieHandler::Pin(const Contact& contact) {
  auto& grip = contact.other.node().AddComponent<DistanceJoint>();
  grip.ConnectAt(_boulder->rigid2d(), contact.point);
  grip.SetDistance(GRIP_LENGTH);
}

void BoulderZombieHandler::AddZombie(Zombie& zombie) {
  // A second entry would count the zombie twice in both drag and damage.
  if (std::ranges::find(connectedZombies, Ref<Zombie>(zombie)) == connectedZombies.end()) {
    connectedZombies.emplace_back(zombie);
  }
}

void BoulderZombieHandler::RemoveZombie(Zombie& zombie) { std::erase(connectedZombies, Ref<Zombie>(zombie)); }

void BoulderZombieHandler::DisconnectZombies(float chanceToDisconnectZombie) {
  // A release takes the zombie off the list.
  const std::vector<Ref<Zombie>> clinging = connectedZombies;
  for (auto zombie = clinging.rbegin(); zombie != clinging.rend(); ++zombie) {
    // Each zombie draws its own number, and a chance of 0 releases none.
    if (*zombie && chanceToDisconnectZombie > Random::Value()) (*zombie)->SetConnected(false);
  }
}

// A challenge level can make zombies heavier to turn with, though not to haul.
float BoulderZombieHandler::ComputeAngularDragModifier() const {
  const LevelController* levels = LevelController::instance();
  // Three zombies at 0.2 each, on a level with 1.5, give 0.9 before the last factor.
  return angularDragPerConnectedZombie->Value() * static_cast<float>(connectedZombies.size()) *
         (levels ? levels->zombieDragMultiplier : 1) * zombieDragMultiplier;
}

float BoulderZombieHandler::ComputeDragModifier() const {
  return linearDragPerConnectedZombie->Value() * static_cast<float>(connectedZombies.size()) * zombieDragMultiplier;
}

float BoulderZombieHandler::ComputeZombieDamage() const {
  // The power ball's damage replaces the passive damage and does not add to it.
  return _boulder->isPowerBallActive() ? Boulder::POWER_BALL_DAMAGE : zombieConnectedDamage;
}

}  // namespace sv
