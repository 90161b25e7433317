#pragma once

#include "weapons/mount/base_weapon.h"

namespace sv {

class Animator;
class ParticleSystem;

/// Launches an explosive drone by itself whenever its countdown is over, from a second into the run on.
class C4DroneWeapon : public BaseWeapon {
 public:
  static constexpr float INITIAL_FIRE_DELAY = 1;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void FixedUpdate() override;
  /// Pays for the launch, then sends a drone from the launch point.
  void Fire() override;
  /// The pod has loaded the next drone; called by the weapon's animation.
  void Charged();

 private:
  Ref<Node> dronePrefab;
  Ref<ParticleSystem> droneLoadParticles;
  Ref<Node> droneFireTransform;
  Ref<Animator> animator;
  float _timeStart = 0;
};

}  // namespace sv
