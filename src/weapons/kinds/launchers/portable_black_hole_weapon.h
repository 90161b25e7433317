#pragma once

#include "weapons/mount/base_weapon.h"

namespace sv {

class Node;
class ParticleSystem;

/// Throws a small singularity ahead when the throttle is let go, once the countdown allows. The countdown starts at
/// the throw but holds still for the row's `speed` seconds, so the next throw comes `speed` + `cooldown` later.
class PortableBlackHoleWeapon : public BaseWeapon {
 public:
  void Describe(Fields& fields) override;
  bool canCooldown() const override { return _activeTimeLeft <= 0; }
  /// Watches the throttle while the run is under way.
  void FixedUpdate() override;
  /// Refused while the countdown runs.
  void Fire() override;

  /// Seconds during which the countdown still holds; negative once it runs.
  float activeTimeLeft() const { return _activeTimeLeft; }

  /// The throttle was held since the last release.
  bool lastPush = false;

 private:
  Ref<Node> blackHolePrefab;
  /// Where the singularity leaves from: the boulder's middle, so that it never starts inside the hill.
  Ref<Node> launchOrigin;
  Ref<ParticleSystem> phbLoadParticles;
  float _activeTimeLeft = -1;
};

}  // namespace sv
