#pragma once

#include <vector>

#include "engine/base/math.h"
#include "weapons/mount/shared_weapon_effects.h"
#include "weapons/mount/sub_weapon.h"

namespace sv {

class Animator;
class CircleCollider;
class ParticleSystem;

/// The spike ring. While its node is on, it grinds every zombie limb and block inside its trigger at twelve times the
/// weapon's damage a second. Its "finish" animation ends by calling `End`, which puts it away.
class SpikesController : public SubWeapon {
 public:
  /// Of the weapon's damage, a second.
  static constexpr float DAMAGE_RATE = 12;

  void Describe(Fields& fields) override;
  void Start() override;
  void FixedUpdate() override;
  void OnEntered(Collider& other) override { Grind(other); }
  void OnInside(Collider& other) override { Grind(other); }
  void OnSetBaseWeapon() override {}

  /// Plays "start" from its beginning.
  void Activate();
  /// Switches the ring off.
  void End();

  /// The spikes' scale at (level - 1) / (rows - 1); a template with one row has the smallest.
  static Vec2 SpikeScale(Vec2 smallest, Vec2 largest, int level, int rowCount);

 private:
  void Grind(Collider& other) const;

  /// Declared for the art of later tiers; the ring does not apply it.
  std::vector<UpgradeVisuals::UpgradeVisual> upgradeVisuals;
  Ref<CircleCollider> collider2D;
  Ref<ParticleSystem> sparks;
  Vec2 minSpikeScale{1};
  Vec2 maxSpikeScale{1};
  std::vector<Ref<Node>> spikes;
  Ref<Animator> _animator;
  bool _lastPush = false;
};

}  // namespace sv
