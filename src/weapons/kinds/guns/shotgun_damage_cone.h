#pragma once

#include <vector>

#include "weapons/mount/shared_weapon_effects.h"
#include "weapons/mount/sub_weapon.h"

namespace sv {

class ParticleSystem;

/// The shotgun's blast: a cone on the boulder's parts, down the hill, that grows from nothing to `maxScale` at one
/// unit of scale each `scaleDuration` seconds and hits each zombie and block once as its edge reaches it. Inert, it
/// has no size. Its blast effect follows the weapon's level.
class ShotgunDamageCone : public SubWeapon {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void FixedUpdate() override;
  void OnEntered(Collider& other) override;

  /// Ignored while a blast grows.
  void Fire();
  /// Picks the blast effect: that of the last entry of `upgradeVisuals` whose `levelGate` the weapon has reached.
  void UpgradeVisuals();

  bool isFiring = false;
  /// The effect in use.
  Ref<ParticleSystem> particles;

 private:
  /// Declared for the art; the cone does not read it.
  Ref<Node> parent;
  float maxScale = 3;
  /// Seconds to grow by one unit of scale.
  float scaleDuration = 0.15f;
  Ref<RotateToForward> rotater;
  /// Only `levelGate` counts, by position: entry i picks `shotgunFxTypes[i]`.
  std::vector<UpgradeVisuals::UpgradeVisual> upgradeVisuals;
  std::vector<Ref<ParticleSystem>> shotgunFxTypes;
};

}  // namespace sv
