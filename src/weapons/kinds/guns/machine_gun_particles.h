#pragma once

#include <vector>

#include "weapons/mount/sub_weapon.h"

namespace sv {

class ParticleSystem;

/// The gun on the boulder's upright child, its up axis the way it fires: muzzle flashes and tracers that run while it
/// shoots. The tracers leave at the boulder's speed and `bulletSpeed` more.
class MachineGunParticles : public SubWeapon {
 public:
  void Describe(Fields& fields) override;
  void Start() override { DisableParticles(); }
  void Update() override;

  /// Running particles finish.
  void DisableParticles();
  void EnableParticles();

  std::vector<Ref<ParticleSystem>> particles;
  std::vector<Ref<ParticleSystem>> bulletParticles;
  float bulletSpeed = 20;
};

}  // namespace sv
