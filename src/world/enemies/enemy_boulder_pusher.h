#pragma once

#include "core/update/updatable.h"
#include "engine/scene/component.h"

namespace sv {

class Body;

/// The rival boulder of a race. It rolls itself down the hill by torque, a little harder while behind the player and a
/// little softer while ahead, so that the race stays close. Once past the level's "EnemyBoulderGate" while the run
/// goes on, it blows the player's boulder up: the race is lost.
class EnemyBoulderPusher : public Component, public IFixedUpdatable {
 public:
  static constexpr float LOSS_DELAY = 1.9f;

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFixedUpdate() override;

  void Roll();
  void CheckGoal();

  Ref<Body> pusherRb;
  /// The torque aimed at, and also the spin in degrees a second past which it adds none.
  float enemyPusherIntensity = 0;
  /// Added to the aim while behind the player, taken off while ahead.
  float modifier = 0;
  float calcEnemyPusherIntensity = 0;
  /// Ramps up to the aim at the aim's own rate a second; drops to a lower one at once.
  float pusherCurrentIntensity = 0;
  bool behindPlayer = false;
  /// Without one the rival still rolls, but never ends the run.
  Ref<Node> goal;
};

}  // namespace sv
