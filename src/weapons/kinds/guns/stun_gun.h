#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/routine.h"
#include "weapons/mount/base_weapon.h"

namespace sv {

class BoulderDestroyable;
class Node;
class ParticleSystem;

/// Chain lightning. Letting go of the throttle, once the countdown allows, strikes the nearest zombie or block within
/// reach; the bolt then hops `count` times, every `delay` seconds, to the nearest object not yet struck, each hop
/// weaker than the last. A release with nothing in reach spends nothing.
class StunGun : public BaseWeapon {
 public:
  /// The first hop reaches this much further than `range`.
  static constexpr float INITIAL_RANGE_MULTIPLIER = 1.5f;

  void Describe(Fields& fields) override;
  bool useChargeOnFire() const override { return false; }
  bool startCooldownOnFire() const override { return false; }
  void Start() override;
  void Update() override;
  /// Refused while the countdown runs; spends a charge only on a hit.
  void Fire() override;
  void OnCooldown() override;

  /// The nearest living, active zombie or block to `point` not yet struck in this discharge, a zombie on a tie. It
  /// is counted as struck.
  BoulderDestroyable* FindNearestTarget(Vec2 point);
  /// Of hop `index` of `repeats`: the last one deals nothing.
  static float HopFactor(int index, int repeats) { return 1 - static_cast<float>(index + 1) / repeats; }

  std::vector<Ref<BoulderDestroyable>> targets;
  bool lastPush = false;

 private:
  Routine Chain(Vec2 start, Ref<BoulderDestroyable> target, int repeats);
  void Strike(BoulderDestroyable& target, float factor);
  void DrawBolt(Vec2 from, Vec2 to);

  Ref<Node> lightningOrigin;
  Ref<ParticleSystem> chargingParticles;
  Ref<ParticleSystem> chargedParticles;
  Ref<ParticleSystem> zapParticles;
  Ref<Node> linePrefab;
  float maxChargedEffectsEmission = 0;
};

}  // namespace sv
