#pragma once

#include <string>

#include "engine/base/math.h"
#include "weapons/mount/base_weapon.h"

namespace sv {

/// A tap on its ability button gives the boulder a sudden push: along its way of travel on the ground, straight
/// ahead in the air. Nothing else fires it, and it asks nothing itself: the button asks `canFire`.
class DashWeapon : public BaseWeapon {
 public:
  void Describe(Fields& fields) override;
  void Fire() override;

  /// Of a push: the way of travel on the ground (none at rest), straight ahead in the air.
  static Vec2 PushDirection(bool isGrounded, Vec2 velocity);
  /// Pushes the scene's boulder by `force` that way, with the boost's particles.
  static void Push(float force);

 private:
  std::string fireSound = "dash";
  /// A pooled effect at the boulder, turned the way it was pushed.
  std::string fireFX;
};

}  // namespace sv
