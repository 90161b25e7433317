/*
 * Runs a boss fight from two sides: the actions that Describe declares pick states and drop
 * things, while OnUpdate eases the moving part toward the position authored for the current state.
 * The state also decides whether a ram counts. OnEntered passes the boulder's touch on to Hit,
 * which lowers the health, shuts the colliders and starts the cooldown that OnUpdate counts down
 * to open them again. When the health runs out, dead freezes the state, and the win waits for the
 * separate Destroyed action.
 */
#include "world/enemies/drone_boss.h"

#include "core/controllers/state_controller.h"
#include "core/update/game_update_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "world/boulder/boulder.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

/// The trigger that a state sets as it begins, if any.
const char* TriggerOf(DroneBoss::DroneState state) {
  using enum DroneBoss::DroneState;
  switch (state) {
    case DroppingBuildings: return "spawnBuildings";
    case DroppingZombies: return "spawnZombies";
    case IdleOverPlayer:
    case IdleRightSide:
    case Fleeing: return "idleOverPlayer";
    // HorizontalBeam, Initial and Dying land here; the null makes SetState leave anim as it is.
    default: return nullptr;
  }
}

}  // namespace

SV_COMPONENT(DroneBoss);

void DroneBoss::DronePosition::Describe(Fields& fields) {
  fields("state", state);
  fields("position", position);
}

void DroneBoss::Describe(Fields& fields) {
  fields("droneState", droneState);
  fields("anim", anim);
  fields("animOverlay", animOverlay);
  fields("hp", hp);
  fields("damageFX", damageFX);
  fields("deathWall", deathWall);
  fields("deathParticles", deathParticles);
  fields("droneChild", droneChild);
  fields("lerpSpeed", lerpSpeed);
  fields("positions", positions);
  fields("buildings", buildings);
  fields("zombies", zombies);
  fields("spawnPoint", spawnPoint);
  fields("downwardForce", downwardForce);
  // The action names are built from the enumerators, so renaming one, say Fleeing, also renames
  // the action SetStateFleeing that an authored timeline calls.
  for (const Enumerator& state : Enumerators<DroneState>()) {
    fields.Action("SetState" + std::string(state.name),
                  [this, &state] { SetState(static_cast<DroneState>(state.value)); });
  }
  fields.Action("DropBuilding", [this] { DropBuilding(); });
  fields.Action("DropZombies", [this] { DropZombies(); });
  fields.Action("SpawnDeathParticles", [this] { SpawnDeathParticles(); });
  fields.Action("Destroyed", [this] { Destroyed(); });
}

void DroneBoss::OnEnable() { AddToUpdater(this); }
void DroneBoss::OnDisable() { RemoveUpdater(this); }

void DroneBoss::SetState(DroneState state) {
  // A timeline still playing after the last hit cannot pull the drone out of Dying.
  if (dead) return;
  droneState = state;
  if (state == DroneState::Initial) {
    if (animOverlay) animOverlay->Trigger("warning");
  } else if (const char* trigger = TriggerOf(state); trigger && anim) {
    anim->Trigger(trigger);
  }
}

// The first entry for the current state wins; a state with no entry sends the part to its parent's
// origin.
Vec2 DroneBoss::TargetPosition() const {
  for (const DronePosition& entry : positions) {
    if (entry.state == droneState) return entry.position;
  }
  return Vec2(0);
}

void DroneBoss::OnUpdate() {
  if (droneChild) {
    Transform& part = droneChild->transform();
    // Each frame covers a share of what is left, so the part slows as it arrives: at lerpSpeed 1 a
    // frame of 0.02 s closes 2% of the gap.
    part.SetLocalPosition(Lerp(part.localPosition(), TargetPosition(), Time::deltaTime() * lerpSpeed));
  }
  dmgCooldown -= Time::deltaTime();
  // The cooldown starts at -1, so the colliders are open from the first update; after a hit they
  // stay shut until the 3 s have been counted off.
  SetCollidersEnabled(dmgCooldown < 0);
  if (const StateController* state = StateController::instance()) {
    using enum StateController::State;
    if (state->gameState == GameOver || state->gameState == GameCompleted) node().SetActive(false);
  }
}

void DroneBoss::SetCollidersEnabled(bool enabled) {
  for (BoxCollider* box : node().GetComponentsInChildren<BoxCollider>()) {
    if (box->enabled() != enabled) box->SetEnabled(enabled);
  }
}

void DroneBoss::OnEntered(Collider& other) {
  const Boulder* boulder = Boulder::Instance();
  if (boulder && other.body() == &boulder->rigid2d()) Hit();
}

void DroneBoss::Hit() {
  // The boulder's colliders may all touch in one step: the first of them counts, and the cooldown bars the rest.
  if (dead || droneState != DroneState::IdleOverPlayer || dmgCooldown >= 0) return;
  // The push comes before the health is checked, so the last ram throws the boulder off too.
  if (Boulder* boulder = Boulder::Instance()) boulder->rigid2d().AddForce(Vec2(HIT_FORCE, -HIT_FORCE));
  --hp;
  if (anim) anim->Trigger("damaged");
  SetCollidersEnabled(false);
  dmgCooldown = HIT_COOLDOWN;
  if (damageFX) damageFX->Play();
  Log::Info("[DroneBoss] Hit, {} left", hp);
  if (hp > 0) return;
  if (anim) anim->Trigger("destroyed");
  dead = true;
  if (deathWall) deathWall->SetActive(false);
  // Set directly, as SetState refuses once dead is true. TargetPosition now looks up the entry for
  // Dying, and the halved lerpSpeed makes that last move slower.
  droneState = DroneState::Dying;
  lerpSpeed /= 2;
}

Node* DroneBoss::Drop(const std::vector<Ref<Node>>& library, bool isBuilding) {
  if (library.empty() || !spawnPoint) return nullptr;
  const Ref<Node>& source = library[Random::Range(0, static_cast<int>(library.size()))];
  if (!source) return nullptr;
  LevelController* levels = LevelController::instance();
  LevelManager* level = levels ? levels->currentLevelManager.get() : nullptr;
  Node& dropped = Instantiate(*source, {.parent = level ? &level->node() : nullptr,
                                        .position = spawnPoint->transform().position(),
                                        .rotation = spawnPoint->transform().rotation()});
  const Boulder* boulder = Boulder::Instance();
  const Vec2 velocity = boulder ? boulder->rigid2d().velocity() : Vec2(0);
  for (Body* body : dropped.GetComponentsInChildren<Body>()) {
    body->SetVelocity(velocity);
    // Scaling by mass gives light and heavy parts the same acceleration: with downwardForce 20 a 3
    // kg body gets 60 N and a 1 kg body 20 N.
    body->AddForce(Vec2(0, -downwardForce * body->mass()));
    if (!isBuilding) continue;
    // The fall would break the blocks before the boulder gets to them.
    if (auto* breaking = body->node().GetComponent<DamageOnVelocity>()) breaking->SetEnabled(false);
  }
  // Listed by hand because these blocks come into being during the run; without a current level
  // the drop gets no parent and no listing.
  if (level) {
    for (Destructible* block : dropped.GetComponentsInChildren<Destructible>())
      level->globalDestructibles.emplace_back(block);
  }
  return &dropped;
}

void DroneBoss::DropBuilding() {
  Log::Info("Dropping building");
  Drop(buildings, true);
}

void DroneBoss::DropZombies() {
  const Node* dropped = Drop(zombies, false);
  if (!dropped) return;
  if (const Destructible* first = dropped->GetComponentInChildren<Destructible>()) {
    Log::Info("Adding Destructible to list: {}", first->node().name());
  }
}

void DroneBoss::SpawnDeathParticles() {
  for (const Ref<ParticleSystem>& particles : deathParticles) {
    if (particles) particles->Play();
  }
}

void DroneBoss::Destroyed() {
  LevelController* levels = LevelController::instance();
  if (!levels || levels->hasGameEnded || !StateController::IsGameRunning()) return;
  Log::Info("[DroneBoss] Destroyed: the run is won");
  levels->WinGame();
  levels->hasGameEnded = true;
}

}  // namespace sv
