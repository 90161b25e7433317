/*
 * Turns one trigger into a timed burst. Fire() spawns nothing itself: it loads a counter, and
 * Update() then releases at most one projectile a frame until the counter is empty. Each spawned
 * part is handed this weapon as its source, through which it reads its numbers.
 */
#include "weapons/mount/projectile_weapon.h"

#include "core/controllers/state_controller.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/mount/sub_weapon.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"

namespace sv {
namespace {

// Without a boulder in the scene the throttle counts as released.
bool IsThrottleHeld() {
  const Boulder* boulder = Boulder::Instance();
  return boulder && boulder->input().isPushing;
}

void GiveSource(Node& part, BaseWeapon& source) {
  if (auto* sub = part.GetComponentInChildren<SubWeapon>()) sub->SetSource(source);
}

}  // namespace

SV_COMPONENT(ProjectileWeapon);

void ProjectileWeapon::Describe(Fields& fields) {
  BaseWeapon::Describe(fields);
  fields("projectilePrefab", projectilePrefab);
  fields("reloadParticles", reloadParticles);
  fields("spawnOrigin", spawnOrigin);
  fields("galaxyProjectilePrefab", galaxyProjectilePrefab);
  fields("chanceSpawn", chanceSpawn);
  fields("reloadSFX", reloadSFX);
  fields("launchSFX", launchSFX);
  fields("fireWhenAvailable", fireWhenAvailable);
  fields("launchType", launchType);
}

void ProjectileWeapon::Update() {
  BaseWeapon::Update();
  if (!weapon() || !StateController::IsGameRunning()) return;
  // The timer is set to the delay and counted down in the same frame, so intervals round up to
  // whole frames. With a delay of 0.05 and frames of 0.02 it reads 0.03, 0.01, -0.01, and the next
  // projectile leaves 0.06 seconds after the last.
  if (projectilesLeft > 0 && timeToNextProjectile <= 0) {
    SpawnProjectile();
    --projectilesLeft;
    timeToNextProjectile = weaponUpgrade().delay;
  }
  timeToNextProjectile -= Time::deltaTime();
  if (fireWhenAvailable && cooldownTimeLeft <= 0) Fire();

  const bool isHeld = IsThrottleHeld();
  if (launchType == LaunchType::OnRelease) {
    if (isHeld) {
      // Only the change from held to released fires. The exchange clears the flag even if Fire()
      // then refuses because of the cooldown, so that release is spent, not saved up.
      lastPush = true;
    } else if (std::exchange(lastPush, false)) {
      Fire();
    }
  } else if (launchType == LaunchType::OnHold && isHeld) {
    Fire();
  }
}

void ProjectileWeapon::Fire() {
  if (cooldownTimeLeft > 0) return;
  BaseWeapon::Fire();
  // Set, not added: firing again before a burst is over drops what was left of it. The zero timer
  // lets the first projectile go at the next check in Update().
  projectilesLeft = weaponUpgrade().count;
  timeToNextProjectile = 0;
}

void ProjectileWeapon::SpawnProjectile() {
  if (!projectilePrefab) return Log::Error("[ProjectileWeapon] {} has no projectile", node().name());
  const Vec2 origin = (spawnOrigin ? *spawnOrigin : node()).transform().position();
  Node& projectile = Instantiate(*projectilePrefab, {.position = origin, .rotation = 0});
  // The extra comes on top of the normal projectile, at the same spot. At the default chance of
  // 0.01 that is about one shot in a hundred.
  if (weapon()->isGalaxyWeapon() && galaxyProjectilePrefab && Random::Value() < chanceSpawn) {
    GiveSource(Instantiate(*galaxyProjectilePrefab, {.position = origin, .rotation = 0}), *this);
  }
  GiveSource(projectile, *this);
  if (!launchSFX.empty()) SoundManager::PlaySound(launchSFX, true);
}

void ProjectileWeapon::OnCooldown() {
  BaseWeapon::OnCooldown();
  if (!reloadSFX.empty()) SoundManager::PlaySound(reloadSFX, true);
  if (reloadParticles) reloadParticles->Play();
}

}  // namespace sv
