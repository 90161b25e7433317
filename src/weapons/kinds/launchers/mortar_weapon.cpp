/*
 * Fires a volley of shells when the player lets go of a push. FixedUpdate remembers the push in
 * lastPush and calls Fire on the first step without it. A release while the countdown still runs
 * is dropped, not saved for later.
 */
#include "weapons/kinds/launchers/mortar_weapon.h"

#include "core/controllers/state_controller.h"
#include "core/pool/particle_pool.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/mount/sub_weapon.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"

namespace sv {

SV_COMPONENT(MortarWeapon);

void MortarWeapon::Describe(Fields& fields) {
  BaseWeapon::Describe(fields);
  fields("mortarPrefab", mortarPrefab);
  fields("mortarLoadParticles", mortarLoadParticles);
  fields("mortarFireTransform", mortarFireTransform);
  fields("timeToNextRocket", timeToNextRocket);
  fields("lastRocketNumber", lastRocketNumber);
}

// Range 6 gives scale 2; ranges up to 3 give 1, and from 9 on it stays 3.
float MortarWeapon::ShellScale(float range) { return Clamp(range / 3, 1.0f, 3.0f); }

void MortarWeapon::FixedUpdate() {
  const Boulder* boulder = Boulder::Instance();
  // Returns before lastPush is touched, so a push let go while the run is stopped fires once it
  // goes on.
  if (!StateController::IsGameRunning() || !boulder || !weapon()) return;
  if (boulder->input().isPushing) {
    lastPush = true;
  } else if (std::exchange(lastPush, false)) {
    Fire();
  }
}

void MortarWeapon::Fire() {
  if (cooldownTimeLeft > 0) return;
  BaseWeapon::Fire();
  FireMortar();
}

void MortarWeapon::FireMortar() {
  if (!mortarPrefab) return Log::Error("[MortarWeapon] {} has no shell to fire", node().name());
  const Node& muzzle = mortarFireTransform ? *mortarFireTransform : node();
  const WeaponUpgradeLevel& row = weaponUpgrade();
  const float scale = ShellScale(row.range);
  for (int i = 0; i < row.count; ++i) {
    Node* shell = ParticlePool::InstantiateObject(mortarPrefab, muzzle.transform().position(), 0);
    if (!shell) continue;
    shell->transform().SetLocalScale(scale);
    // Set right after creation, because the shell's Start launches it and needs the weapon's
    // numbers by then.
    if (auto* part = shell->GetComponent<SubWeapon>()) part->SetSource(*this);
  }
  SoundManager::PlaySound("rocket_fire", true);
}

}  // namespace sv
