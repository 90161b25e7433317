/*
 * Ties the numbers of one level to their names in a template. `WeaponGrowth::MakeRows` and the
 * stat sheet's `ReadRow` fill the same struct separately, so a new number concerns them too.
 */
#include "weapons/model/weapon_upgrade_level.h"

#include "engine/content/fields.h"

namespace sv {

void WeaponUpgradeLevel::Describe(Fields& fields) {
  fields("damage", damage);
  fields("destructibleDamage", destructibleDamage);
  fields("delay", delay);
  fields("force", force);
  fields("range", range);
  fields("speed", speed);
  fields("count", count);
  fields("duration", duration);
  fields("cooldown", cooldown);
  fields("maxCharges", maxCharges);
  fields("tierNumber", tierNumber);
  fields("price", price);
  fields("purchaseCost", purchaseCost);
  fields("purchaseType", purchaseType);
}

}  // namespace sv
