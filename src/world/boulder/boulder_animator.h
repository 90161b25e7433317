#pragma once

#include <vector>

#include "core/tunables/references.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class Animator;
class Boulder;
class ParticleSystem;

/// The boulder's dust, sparks, exhaust and pickup animations, and what its impacts do to the camera.
class BoulderAnimator : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  /// Trauma runs from 0 to 1.
  void Shake(float shakeTrauma);
  /// Thuds and shakes by the speed into the surface, if the boulder was falling through the air.
  void TryScreenShake(Vec2 prevVelocity, Vec2 hitNormal, bool prevGrounded);

  void SpawnHillParticles(Vec2 spawnPosition);
  void SpawnDestructibleSparks(Vec2 position);
  void SpawnWoodSparks(Vec2 position);
  void MakeGroundSparks(Vec2 position);
  void SpawnSlamParticles(Vec2 position, float rotation);
  /// `theme` is the number of a `LevelManager::Theme`, from 1.
  void DebrisColour(int theme);

  void EnableExhaust(bool isEnabled);
  void PlayJumpJet();
  void SetFuelTrace(bool active);
  void SetTrail(bool active);
  void PlayCargoCollect();
  void PlayBoosterCollect();

 private:
  Ref<ParticleSystem> _groundDebris;
  std::vector<Ref<ParticleSystem>> _destructionSparks;
  std::vector<Ref<ParticleSystem>> _woodSparks;
  Ref<Animator> _cargoPickupAnimation;
  Ref<Animator> _boosterPickupAnimation;
  Ref<Node> _fuelTrace;
  Ref<ParticleSystem> _groundSparks;
  Ref<Node> _trailFX;
  std::vector<Ref<ParticleSystem>> exhaustParticles;
  Ref<ParticleSystem> jumpJet;
  /// The least time between two landing shakes.
  FloatReference shakeCooldown;
  FloatReference shakeMaxTrauma;
  /// A slower fall makes no thud.
  FloatReference shakeMinYVelocity;
  /// The speed into the surface of a landing at full strength.
  FloatReference shakeMaxYVelocity;

  Ref<Boulder> _boulder;
  Ref<Node> _hillParticles;
  /// Seconds since the last landing shake.
  float shakeCooldownTime = 0;
};

}  // namespace sv
