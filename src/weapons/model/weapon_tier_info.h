#pragma once

#include <memory>

#include "economy/currency_type.h"
#include "engine/base/color.h"

namespace sv {

class Weapon;
class WeaponVariable;

/// The offer of one weapon kind at one level: a checkpoint's reward bought early, or a level that the garage sells.
class WeaponTierInfo {
 public:
  static constexpr int NO_CHECKPOINT = -1;

  struct Cost {
    CurrencyType currency;
    int amount;

    bool operator==(const Cost&) const = default;
  };

  /// An offer with a checkpoint works out its own gem cost, from how far ahead of the player it lies.
  WeaponTierInfo(std::shared_ptr<WeaponVariable> weaponVariable, int unlockLevel, int coinUnlockCost, int gemUnlockCost,
                 int checkpoint);

  int tier() const;
  int maxLevelOfTier() const;
  Cost GetCurrencyCost() const;
  bool CanAfford() const;
  std::shared_ptr<Weapon> CreateWeapon(bool isNew) const;
  Color GetHudIconContainerColor() const;

  /// The same weapon at the same level, whatever it costs.
  bool Equals(const WeaponTierInfo& other) const {
    return weaponVariable == other.weaponVariable && unlockLevel == other.unlockLevel;
  }

  std::shared_ptr<WeaponVariable> weaponVariable;
  /// The level of the weapon on offer.
  int unlockLevel;
  /// Without one, the offer is priced in coins.
  int gemUnlockCost;
  int coinUnlockCost;
  /// From 1, or `NO_CHECKPOINT`.
  int checkpointPosition;

 private:
  int ComputeCheckpointGemCost() const;
};

}  // namespace sv
