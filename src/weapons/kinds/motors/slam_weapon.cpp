/*
 * Decides when a slam may start and passes the row's force, range and two damages to the boulder's
 * motor. The swipe is hooked up at game start and released on destruction, so the boulder's event
 * does not keep calling a weapon that is gone.
 */
#include "weapons/kinds/motors/slam_weapon.h"

#include "engine/prelude.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"
#include "world/boulder/boulder_motor.h"

namespace sv {

SV_COMPONENT(SlamWeapon);

bool SlamWeapon::canFire() const {
  const Boulder* boulder = Boulder::Instance();
  return BaseWeapon::canFire() && boulder && !boulder->grounded && !boulder->motor().isSlamming;
}

void SlamWeapon::Fire() {
  // Also vouches for the boulder: `canFire` is false without one, so the instance is used below
  // without a test.
  if (!canFire()) return;
  BaseWeapon::Fire();
  const WeaponUpgradeLevel& row = weaponUpgrade();
  Boulder::Instance()->motor().Slam(row.force, row.range, row.damage, row.destructibleDamage);
}

void SlamWeapon::OnGameStart() {
  BaseWeapon::OnGameStart();
  Boulder* boulder = Boulder::Instance();
  if (!boulder) return Log::Warning("[SlamWeapon] There is no boulder to swipe");
  boulder->input().EventSwipeDown.Unsubscribe(this);
  boulder->input().EventSwipeDown.Subscribe(this, &SlamWeapon::Fire);
}

void SlamWeapon::OnDestroy() {
  if (Boulder* boulder = Boulder::Instance()) boulder->input().EventSwipeDown.Unsubscribe(this);
}

}  // namespace sv
