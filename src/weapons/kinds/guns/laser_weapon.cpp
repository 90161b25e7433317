/*
 * At game start, after the base class has had its turn, finds the turret among the boulder's parts
 * and activates it. Without one it logs an error and leaves laser() null.
 */
#include "weapons/kinds/guns/laser_weapon.h"

#include "engine/prelude.h"
#include "weapons/kinds/guns/laser_controller.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(LaserWeapon);

void LaserWeapon::OnGameStart() {
  ActiveTimeWeapon::OnGameStart();
  const Boulder* boulder = Boulder::Instance();
  _laser = boulder ? boulder->weapons().GetSubWeapon<LaserController>() : nullptr;
  if (!_laser) return Log::Error("[LaserWeapon] There is no laser turret on the boulder");
  _laser->SetActive(true);
}

}  // namespace sv
