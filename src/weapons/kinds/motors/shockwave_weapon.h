#pragma once

#include "engine/base/math.h"
#include "weapons/mount/base_weapon.h"

namespace sv {

/// Sends a ring out of the boulder that throws back whatever it reaches. Nothing in the boulder's controls fires it:
/// only its ability button, which asks `canFire` first. Each charge it regains shows on the boulder.
class ShockwaveWeapon : public BaseWeapon {
 public:
  void Describe(Fields& fields) override;
  void Fire() override;
  void OnCooldown() override;

  /// The ring's rotation: up along the slope on the ground, along the flight in the air.
  static float RingRotation(bool isGrounded, Vec2 hillNormal, float flightDirection);

 private:
  Ref<Node> shockwavePrefab;
};

}  // namespace sv
