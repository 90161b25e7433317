/*
 * Takes a snapshot of a part's upgrade row when fired and works out block damage from it on
 * impact. The power ball and the material's multiplier are looked up only then.
 */
#include "weapons/kinds/guns/fired_shot.h"

#include "weapons/model/weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/sub_weapon.h"
#include "world/boulder/boulder.h"

namespace sv {

FiredShot FiredShot::Of(const SubWeapon& part) {
  if (!part.source() || !part.weapon()) return {};
  const WeaponUpgradeLevel& row = part.weaponUpgrade();
  return {.isLoaded = true,
          .damage = row.damage,
          .destructibleDamage = row.destructibleDamage,
          .tierNumber = row.tierNumber,
          .variable = part.weapon()->weaponVariable()};
}

float FiredShot::BlockDamage(MaterialType material) const {
  const Boulder* boulder = Boulder::Instance();
  if (boulder && boulder->isPowerBallActive()) return Boulder::POWER_BALL_DAMAGE;
  // A multiplier of 2 on a destructibleDamage of 5 gives 10; without a variable the 5 stays as it
  // is.
  return (variable ? variable->GetDamageMultiplier(material) : 1) * destructibleDamage;
}

}  // namespace sv
