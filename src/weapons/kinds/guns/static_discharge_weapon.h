#pragma once

#include "weapons/mount/base_weapon.h"

namespace sv {

class Node;

/// Letting go of the throttle, once the countdown allows, sends a discharge through the boulder: every zombie clinging
/// to it lets go and sparks. It deals no damage of its own.
class StaticDischargeWeapon : public BaseWeapon {
 public:
  void Describe(Fields& fields) override;
  /// Watches the throttle.
  void FixedUpdate() override;
  /// Refused while the countdown runs.
  void Fire() override;

  /// The throttle of the previous step.
  bool lastPush = false;

 private:
  Ref<Node> staticDischargePrefab;
  Ref<Node> staticDischargeZombieFX;
};

}  // namespace sv
