#pragma once

#include <string_view>

#include "weapons/mount/base_weapon.h"

namespace sv {

class MachineGunParticles;
class Node;
class ParticleSystem;

/// Fires while the throttle is held: every `delay` seconds a volley of `shotsPerFire` instant bullets, rays from the
/// boulder's centre spread over a fan of `angle` degrees about the gun's facing. Each hits the first zombie or block
/// on its line. It spends no charge; its ability button fires nothing.
class MachineGunWeapon : public BaseWeapon {
 public:
  static constexpr std::string_view FX_PATH = "FX/BulletHitFX";

  void Describe(Fields& fields) override;
  void Update() override;
  void OnGameStart() override;
  void OnDestroy() override;
  void Fire() override {}

  /// One volley.
  void FireBullets();
  MachineGunParticles* particles() const;

  float angle = 20;
  int shotsPerFire = 3;
  /// Shooting: the throttle is held and the boulder lives.
  bool active = false;

 private:
  Ref<Node> particlesToInstantiate;
  Ref<MachineGunParticles> _particles;
  float _lastDamageTime = 0;
  /// Counts down while the run goes on; nothing reads it.
  float _activeTime = -1;
  /// The one hit effect, moved and played again for each hit.
  Ref<ParticleSystem> onHitParticle;
};

}  // namespace sv
