#pragma once

#include <string>

#include "weapons/mount/base_weapon.h"

namespace sv {

class ParticleSystem;

/// A weapon that fires bursts of spawned projectiles: the row's `count` of them, `delay` seconds apart. It fires on
/// the throttle as its `launchType` says, by itself when `fireWhenAvailable`, or from its ability button.
class ProjectileWeapon : public BaseWeapon {
 public:
  void Describe(Fields& fields) override;
  void Update() override;
  /// Only while no countdown runs; charges are not asked.
  void Fire() override;
  void OnCooldown() override;

 protected:
  void SpawnProjectile();

  Ref<Node> projectilePrefab;
  Ref<ParticleSystem> reloadParticles;
  Ref<Node> spawnOrigin;
  /// A galaxy weapon's rare extra, with `chanceSpawn` a projectile.
  Ref<Node> galaxyProjectilePrefab;
  float chanceSpawn = 0.01f;
  std::string reloadSFX = "rocket_load";
  std::string launchSFX = "rocket_fire";
  float timeToNextProjectile = 0;
  int projectilesLeft = 0;
  bool fireWhenAvailable = false;
  LaunchType launchType = LaunchType::OnRelease;
  /// The throttle was held on an earlier frame.
  bool lastPush = false;
};

}  // namespace sv
