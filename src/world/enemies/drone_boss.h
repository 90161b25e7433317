#pragma once

#include <vector>

#include "core/update/updatable.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class Animator;
class ParticleSystem;

/// The flying drone at the end of a boss level. Its authored timeline moves it between positions, drops buildings and
/// zombies in front of the boulder and hovers it over the player, who can hurt it only by ramming it then. Each hit
/// throws the boulder off and leaves the drone untouchable for 3 s; the third brings it down, and the end of that
/// animation wins the run.
///
/// Sits on the moving part, with a kinematic body and trigger box colliders; its parent follows the camera.
class DroneBoss : public Component, public IUpdatable {
 public:
  enum class DroneState {
    DroppingBuildings = 0,
    DroppingZombies,
    HorizontalBeam,
    IdleOverPlayer,
    Initial,
    IdleRightSide,
    Dying,
    Fleeing
  };

  /// Where the moving part goes, in its parent's space, while in a state.
  struct DronePosition {
    void Describe(Fields& fields);

    DroneState state = DroneState::Initial;
    Vec2 position{0};
  };

  static constexpr int STARTING_HP = 3;
  static constexpr float HIT_FORCE = 90000;
  static constexpr float HIT_COOLDOWN = 3;

  /// Also declares the timeline's actions: `SetState<Name>` for each state, `DropBuilding`, `DropZombies`,
  /// `SpawnDeathParticles` and `Destroyed`.
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnEntered(Collider& other) override;
  void OnUpdate() override;

  /// Ignored once dead.
  void SetState(DroneState state);
  void DropBuilding();
  void DropZombies();
  void SpawnDeathParticles();
  /// Wins the run, once, and only while it is going on: a death or the finish during the last animation ends it first.
  void Destroyed();
  /// A ram by the boulder: counts only while hovering over the player and not cooling down.
  void Hit();

  DroneState droneState = DroneState::Initial;
  Ref<Animator> anim;
  Ref<Animator> animOverlay;
  int hp = STARTING_HP;
  bool dead = false;
  /// Seconds; while at or above 0 its box colliders are off.
  float dmgCooldown = -1;
  Ref<ParticleSystem> damageFX;
  Ref<Node> deathWall;
  std::vector<Ref<ParticleSystem>> deathParticles;
  Ref<Node> droneChild;
  /// The share of the way to its state's position that it covers in a second.
  float lerpSpeed = 1;
  std::vector<DronePosition> positions;
  std::vector<Ref<Node>> buildings;
  std::vector<Ref<Node>> zombies;
  Ref<Node> spawnPoint;
  /// Newtons a kilogram, down, on what it drops.
  float downwardForce = 0;

 private:
  Vec2 TargetPosition() const;
  void SetCollidersEnabled(bool enabled);
  /// Under the level, which switches it off with the rest; with the boulder's speed and a push down.
  Node* Drop(const std::vector<Ref<Node>>& library, bool isBuilding);
};

}  // namespace sv
