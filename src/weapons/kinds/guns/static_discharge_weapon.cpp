/*
 * Shakes clinging zombies off the boulder when the throttle is released. FixedUpdate spots the
 * change from held to released through lastPush and calls Fire, which shows the discharge,
 * detaches each connected zombie and puts a spark on it.
 */
#include "weapons/kinds/guns/static_discharge_weapon.h"

#include "engine/prelude.h"
#include "ui/sound/sound_manager.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"
#include "world/boulder/boulder_zombie_handler.h"
#include "world/enemies/zombie.h"

namespace sv {

SV_COMPONENT(StaticDischargeWeapon);

void StaticDischargeWeapon::Describe(Fields& fields) {
  BaseWeapon::Describe(fields);
  fields("staticDischargePrefab", staticDischargePrefab);
  fields("staticDischargeZombieFX", staticDischargeZombieFX);
}

void StaticDischargeWeapon::FixedUpdate() {
  const Boulder* boulder = Boulder::Instance();
  if (!boulder) return;
  if (boulder->input().isPushing) {
    lastPush = true;
  } else if (std::exchange(lastPush, false)) {
    Fire();
  }
}

void StaticDischargeWeapon::Fire() {
  if (cooldownTimeLeft > 0) return;
  BaseWeapon::Fire();
  Boulder* boulder = Boulder::Instance();
  if (!boulder) return Log::Warning("[StaticDischargeWeapon] There is no boulder to discharge");
  // Only the visual is lost here: the sound still plays and the zombies below still let go.
  if (!staticDischargePrefab || !boulder->noRotateParent) {
    Log::Error("[StaticDischargeWeapon] {} has no discharge, or the boulder no upright child", node().name());
  } else {
    Instantiate(*staticDischargePrefab, {.parent = boulder->noRotateParent.get()});
  }
  SoundManager::PlaySound("static_discharge", true);
  // Letting go takes the zombie off the list being walked.
  const std::vector<Ref<Zombie>> clinging = boulder->zombieHandler().connectedZombies;
  for (const Ref<Zombie>& zombie : clinging) {
    if (!zombie) continue;
    zombie->SetConnected(false);
    // Parented to the zombie, so the spark moves with it after it lets go.
    if (staticDischargeZombieFX) Instantiate(*staticDischargeZombieFX, {.parent = &zombie->node()});
  }
}

}  // namespace sv
