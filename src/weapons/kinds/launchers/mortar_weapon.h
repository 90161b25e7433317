#pragma once

#include "weapons/mount/base_weapon.h"

namespace sv {

class Node;
class ParticleSystem;

/// Lobs a salvo of `count` shells forward and up when the throttle is let go, once the countdown allows. Each shell
/// bursts where it lands.
class MortarWeapon : public BaseWeapon {
 public:
  void Describe(Fields& fields) override;
  /// Watches the throttle while the run is under way.
  void FixedUpdate() override;
  /// Refused while the countdown runs.
  void Fire() override;

  void FireMortar();
  /// Of `range`: a shell as wide as a third of its blast, within 1 to 3 times its authored size.
  static float ShellScale(float range);

  /// The throttle of the previous step.
  bool lastPush = false;

 private:
  Ref<Node> mortarPrefab;
  /// Kept for the art; not played.
  Ref<ParticleSystem> mortarLoadParticles;
  Ref<Node> mortarFireTransform;
  /// Declared for later salvos; unused.
  float timeToNextRocket = 0;
  int lastRocketNumber = 0;
};

}  // namespace sv
