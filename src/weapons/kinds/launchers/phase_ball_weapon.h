#pragma once

#include "weapons/mount/base_weapon.h"

namespace sv {

class Node;
class ParticleSystem;
class PhaseBallController;

/// Two stages on a double tap, or the button: the first sends out a gliding ball, the second, or the end of the row's
/// `duration`, sets it off. Only the detonation spends a charge and starts the countdown, which holds still while the
/// ball is out; the button shows its special colour meanwhile.
class PhaseBallWeapon : public BaseWeapon {
 public:
  /// A detonation needs more than this much game time since the launch.
  static constexpr float MIN_NOFIRE_DURATION = 0.5f;

  void Describe(Fields& fields) override;
  bool canCooldown() const override { return _activeTimeLeft <= 0; }
  /// Detonates the ball by itself once its time is up, while the run is under way.
  void FixedUpdate() override;
  void OnDestroy() override;
  /// Launches a ball, or detonates the one that is out.
  void Fire() override;
  /// Also listens for double taps.
  void OnGameStart() override;

  void OnDoubleTap();
  void LaunchPhaseBall();

  Ref<PhaseBallController> currentPhaseBall;
  bool ballLaunched = false;

 private:
  /// The ball that is out may be gone already: its own time ran out while the boulder lay dead.
  void DetonateCurrentBall();

  Ref<Node> phaseBallPrefab;
  Ref<ParticleSystem> phaseBallLoadParticles;
  /// Forward, on top of the boulder's velocity.
  float baseLaunchForce = 300;
  float _activeTimeLeft = -1;
  float _lastFireTime = -1;
};

}  // namespace sv
