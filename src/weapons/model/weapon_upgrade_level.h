#pragma once

#include "economy/currency_type.h"

namespace sv {

class Fields;

/// The numbers of one weapon level. What `delay`, `force`, `range` and `speed` mean is up to the kind.
struct WeaponUpgradeLevel {
  void Describe(Fields& fields);
  bool operator==(const WeaponUpgradeLevel&) const = default;

  /// No level asks for shards.
  int shardsToUpgrade() const { return 0; }

  /// To a zombie, per hit.
  float damage = 0;
  /// To a destructible, per hit, before the factor of its material.
  float destructibleDamage = 0;
  float delay = 0;
  float force = 0;
  float range = 0;
  float speed = 5;
  /// Projectiles or parts per shot.
  int count = 1;
  /// Seconds that a timed weapon stays active.
  float duration = 1;
  /// Seconds to regain one charge.
  float cooldown = 1;
  int maxCharges = 1;
  int tierNumber = 1;
  /// Coins to upgrade into this level.
  int price = 1000;
  /// The price of buying the weapon at this level; 0 when the level is not sold.
  int purchaseCost = 0;
  CurrencyType purchaseType = CurrencyType::Coin;
};

}  // namespace sv
