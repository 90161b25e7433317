/*
 * Turns reward records, which hold little more than an id and a level, into weapon templates,
 * offers and analytics names, and lists their fields for Describe.
 */
#include "economy/rewards/reward.h"

#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "weapons/model/weapon_tier_info.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

std::string Reward::GetAnalyticsRewardType(const WeaponReward* weaponReward, const CosmeticReward* cosmeticReward) {
  // The cosmetic is tested first, so it names the reward when both are given: an id of "hat"
  // yields "cosmetic_hat".
  if (cosmeticReward) return "cosmetic_" + cosmeticReward->id;
  if (weaponReward) return "weapon_" + ToLower(EnumName(static_cast<WeaponType>(weaponReward->weaponIndex)));
  return "gold";
}

WeaponReward::WeaponReward(int weaponIndex, int level)
    : weaponIndex(weaponIndex), _starRating(WeaponVariable::GetValidWeaponRewardLevel(level)) {}

// Validated again on each read, because Describe exposes the raw field and a value set that way
// has not passed through the constructor.
int WeaponReward::starRating() const { return WeaponVariable::GetValidWeaponRewardLevel(_starRating); }

std::shared_ptr<WeaponVariable> WeaponReward::GetWeaponVariable() const {
  return WeaponController::instance() ? WeaponController::GetWeapon(weaponIndex) : nullptr;
}

WeaponTierInfo WeaponReward::GetWeaponTierInfo(int checkpointPosition) const {
  return {WeaponController::GetWeapon(weaponIndex), starRating(), 0, 0, checkpointPosition};
}

void WeaponReward::Describe(Fields& fields) {
  fields("weaponIndex", weaponIndex);
  fields("starRating", _starRating);
}

void MachineReward::Describe(Fields& fields) {
  fields("id", id);
  fields("level", level);
}

void CosmeticReward::Describe(Fields& fields) {
  fields("type", type);
  fields("id", id);
}

}  // namespace sv
