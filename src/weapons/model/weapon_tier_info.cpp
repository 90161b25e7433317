/*
 * Prices one weapon offer and creates the weapon when asked. The cost of a checkpoint offer is
 * worked out once, in the constructor, so it does not follow later progress, and the level and
 * weapon controllers must exist by then.
 */
#include "weapons/model/weapon_tier_info.h"

#include "core/controllers/state_controller.h"
#include "core/tunables/variables.h"
#include "economy/coins_controller.h"
#include "run/level_controller.h"
#include "ui/screens/ui_controller.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

WeaponTierInfo::WeaponTierInfo(std::shared_ptr<WeaponVariable> weaponVariable, int unlockLevel, int coinUnlockCost,
                               int gemUnlockCost, int checkpoint)
    : weaponVariable(std::move(weaponVariable)),
      unlockLevel(unlockLevel),
      gemUnlockCost(gemUnlockCost),
      coinUnlockCost(coinUnlockCost),
      checkpointPosition(checkpoint) {
  // Replaces the `gemUnlockCost` argument, which has no effect on a checkpoint offer. The call
  // reads the other members, so it has to come after they are set.
  if (checkpoint >= 0) this->gemUnlockCost = ComputeCheckpointGemCost();
}

int WeaponTierInfo::tier() const { return weaponVariable->GetTierFromLevel(unlockLevel); }

int WeaponTierInfo::maxLevelOfTier() const { return weaponVariable->GetMaxLevelOfTier(tier()); }

WeaponTierInfo::Cost WeaponTierInfo::GetCurrencyCost() const {
  // A gem cost above 0 wins even when a coin cost is given too.
  if (gemUnlockCost > 0) return {CurrencyType::Gem, gemUnlockCost};
  return {StateController::isEventMode() ? CurrencyType::EventCoins : CurrencyType::Coin, coinUnlockCost};
}

bool WeaponTierInfo::CanAfford() const {
  const Cost cost = GetCurrencyCost();
  return CoinsController::instance()->GetCurrency(cost.currency)->Get() >= cost.amount;
}

std::shared_ptr<Weapon> WeaponTierInfo::CreateWeapon(bool isNew) const {
  return std::make_shared<Weapon>(*weaponVariable, unlockLevel, isNew);
}

Color WeaponTierInfo::GetHudIconContainerColor() const { return UIController::instance()->GetTierColor(tier()); }

int WeaponTierInfo::ComputeCheckpointGemCost() const {
  LevelController& levels = *LevelController::instance();
  const int lastUnlockedLevel = levels.lastUnlockedLevelNumber();
  // An unplayed level's progress is -1, so its offers cost one gem more.
  const int progress = FloorToInt(levels.progress().GetProgress(lastUnlockedLevel));
  // A tier at or below the last unlocked level counts as 0 tiers ahead, never as a negative
  // number.
  const int tiersAhead = std::max(0, tier() - lastUnlockedLevel);
  // With a base cost of 10 and checkpoint 3, a tier 4 offer at last unlocked level 2 costs 10 * (2
  // + 1) + 3 = 33. With no tier ahead it is 10 + 3 = 13, less the progress: 12 at a progress of
  // 1.6.
  const int cost = WeaponController::instance()->unlockNextTierGemCost->Value() * (tiersAhead + 1) + checkpointPosition;
  return tiersAhead == 0 ? cost - progress : cost;
}

}  // namespace sv
