/*
 * Fires the boulder's shotgun cone when the throttle goes from held to released, then ejects a
 * shell when the countdown has run out. FixedUpdate handles both, with lastPush remembering the
 * throttle and reloaded remembering the shell between steps.
 */
#include "weapons/kinds/guns/shotgun_weapon.h"

#include "engine/prelude.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/guns/shotgun_damage_cone.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"

namespace sv {

SV_COMPONENT(ShotgunWeapon);

void ShotgunWeapon::Describe(Fields& fields) {
  BaseWeapon::Describe(fields);
  fields("shell", shell);
}

void ShotgunWeapon::FixedUpdate() {
  const Boulder* boulder = Boulder::Instance();
  if (!boulder || !weapon()) return;
  if (boulder->input().isPushing) {
    lastPush = true;
  } else if (std::exchange(lastPush, false)) {
    Fire();
  }
  // The order matters: reloaded is set only once the countdown is over, which gives one shell, or
  // one warning, for each load.
  if (cooldownTimeLeft > 0 || std::exchange(reloaded, true)) return;
  if (!shell) return Log::Warning("[ShotgunWeapon] {} has no shell to eject", node().name());
  Instantiate(*shell, {.position = transform().position()});
}

void ShotgunWeapon::Fire() {
  if (cooldownTimeLeft > 0) return;
  BaseWeapon::Fire();
  reloaded = false;
  const Boulder* boulder = Boulder::Instance();
  ShotgunDamageCone* cone = boulder ? boulder->weapons().GetSubWeapon<ShotgunDamageCone>() : nullptr;
  if (cone) {
    cone->Fire();
  } else {
    Log::Error("[ShotgunWeapon] {} has no cone to fire", node().name());
  }
  SoundManager::PlaySound("shotgun", true);
}

}  // namespace sv
