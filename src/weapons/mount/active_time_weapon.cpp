/*
 * Times the active period that a shot opens; the base update runs first, so the cooldown first
 * moves on the frame after that period runs out.
 */
#include "weapons/mount/active_time_weapon.h"

#include "engine/prelude.h"
#include "weapons/model/weapon_upgrade_level.h"

namespace sv {

void ActiveTimeWeapon::Update() {
  BaseWeapon::Update();
  if (_activeTimeLeft < 0) return;
  _activeTimeLeft -= Time::deltaTime();
  if (_activeTimeLeft < 0) OnWeaponDeactivate();
}

void ActiveTimeWeapon::Fire() {
  BaseWeapon::Fire();
  _activeTimeLeft = weaponUpgrade().duration;
  OnWeaponActivate();
}

}  // namespace sv
