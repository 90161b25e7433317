/*
 * Expands one growth rule per column into a full upgrade table, one row for each level.
 * `WeaponVariable::OnLoaded` calls `MakeRows` when a template writes out no rows, and the tiers
 * made here always span `LEVELS_PER_TIER` levels.
 */
#include "weapons/model/weapon_growth.h"

#include <algorithm>

#include "weapons/model/weapon_variable.h"

namespace sv {

void WeaponGrowth::Describe(Fields& fields) {
  fields("tierCount", tierCount);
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
  fields("price", price);
  fields("soldTiers", soldTiers);
  fields("purchaseCost", purchaseCost);
  fields("purchaseType", purchaseType);
}

// A `tierCount` of 2 gives 20 rows. A `tierCount` of 0 gives none, which `OnLoaded` then rejects.
std::vector<WeaponUpgradeLevel> WeaponGrowth::MakeRows() const {
  const int rowCount = tierCount * WeaponVariable::LEVELS_PER_TIER;
  std::vector<WeaponUpgradeLevel> rows;
  for (int row = 0; row < rowCount; ++row) {
    const int level = row + 1;
    // The level counts from 1, so level 10 still falls in tier 1 and level 11 opens tier 2.
    const int tier = WeaponVariable::GetGenericTierFromLevel(level);
    // With 2 in `soldTiers`, only level (2 - 1) * 10 + 1 = 11 keeps a purchase cost. Levels 12 to
    // 20 get 0, which `GetPurchasableUpgradeIndexes` takes as not sold.
    const bool isSold =
        level == WeaponVariable::GetGenericMinLevelFromTier(tier) && std::ranges::count(soldTiers, tier) > 0;
    rows.push_back({.damage = damage.At(row, rowCount),
                    .destructibleDamage = destructibleDamage.At(row, rowCount),
                    .delay = delay.At(row, rowCount),
                    .force = force.At(row, rowCount),
                    .range = range.At(row, rowCount),
                    .speed = speed.At(row, rowCount),
                    .count = count.IntAt(row, rowCount),
                    .duration = duration.At(row, rowCount),
                    .cooldown = cooldown.At(row, rowCount),
                    .maxCharges = maxCharges.IntAt(row, rowCount),
                    .tierNumber = tier,
                    .price = price.IntAt(row, rowCount),
                    .purchaseCost = isSold ? purchaseCost.IntAt(row, rowCount) : 0,
                    .purchaseType = purchaseType});
  }
  return rows;
}

}  // namespace sv
