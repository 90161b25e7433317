/*
 * Turns a release of the throttle into one throw and hands the hole its launcher. FixedUpdate
 * latches the push and calls Fire on the release; Fire spawns the hole, then sets the time that
 * holds the countdown back through canCooldown.
 */
#include "weapons/kinds/launchers/portable_black_hole_weapon.h"

#include "core/controllers/state_controller.h"
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/launchers/portable_black_hole_controller.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"

namespace sv {

SV_COMPONENT(PortableBlackHoleWeapon);

void PortableBlackHoleWeapon::Describe(Fields& fields) {
  BaseWeapon::Describe(fields);
  fields("blackHolePrefab", blackHolePrefab);
  fields("launchOrigin", launchOrigin);
  fields("phbLoadParticles", phbLoadParticles);
}

void PortableBlackHoleWeapon::FixedUpdate() {
  if (!StateController::IsGameRunning()) return;
  _activeTimeLeft -= Time::fixedDeltaTime();
  const Boulder* boulder = Boulder::Instance();
  if (!boulder || !weapon()) return;
  if (boulder->input().isPushing) {
    lastPush = true;
  } else if (std::exchange(lastPush, false)) {
    Fire();
  }
}

void PortableBlackHoleWeapon::Fire() {
  if (cooldownTimeLeft > 0 || !weapon()) return;
  BaseWeapon::Fire();
  if (!blackHolePrefab) return Log::Error("[PortableBlackHoleWeapon] {} has no black hole to throw", node().name());
  // Without a launch origin, the hole leaves from the weapon's own node.
  const Vec2 origin = (launchOrigin ? *launchOrigin : node()).transform().position();
  Node& thrown = Instantiate(*blackHolePrefab, {.position = origin, .rotation = 0});
  if (auto* hole = thrown.GetComponent<PortableBlackHoleController>()) {
    // Gives the hole its source, range and open time, which it must have before it opens.
    hole->SetLauncher(*this);
  } else {
    Log::Error("[PortableBlackHoleWeapon] {} is no black hole", thrown.name());
  }
  SoundManager::PlaySound("rocket_fire", true);
  _activeTimeLeft = weaponUpgrade().speed;
}

}  // namespace sv
