#pragma once

#include <vector>

#include "gamedata/growth.h"
#include "weapons/model/weapon_upgrade_level.h"

namespace sv {

/// The rules from which a weapon's upgrade rows are made: one for each column of `WeaponUpgradeLevel`.
struct WeaponGrowth {
  void Describe(Fields& fields);
  std::vector<WeaponUpgradeLevel> MakeRows() const;

  int tierCount = 0;
  Growth damage;
  Growth destructibleDamage;
  Growth delay;
  Growth force;
  Growth range;
  Growth speed = 5;
  Growth count = 1;
  Growth duration = 1;
  Growth cooldown = 1;
  Growth maxCharges = 1;
  Growth price = 1000;
  /// The tiers whose first level the garage sells.
  std::vector<int> soldTiers;
  Growth purchaseCost;
  CurrencyType purchaseType = CurrencyType::Coin;
};

}  // namespace sv
