#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "economy/rewards/reward.h"
#include "engine/content/asset.h"

namespace sv {

class MachineVariable;
class WeaponVariable;

/// What one day of the login rewards gives. The popup shows one kind (weapon, cosmetic, coins, gems, in that order)
/// and pays all of them; it never pays the shards, the bonus coins or the machine.
struct DailyReward {
  void Describe(Fields& fields);

  /// None without a weapon.
  std::optional<WeaponReward> GetWeaponReward() const;
  /// None without a machine.
  std::optional<MachineReward> GetMachineReward() const;
  /// None while the id is empty.
  std::optional<CosmeticReward> GetCosmeticReward() const;
  /// Nothing at all to show or pay.
  bool isEmpty() const;

  std::shared_ptr<WeaponVariable> weapon;
  int weaponLevel = 1;
  int numWeaponShards = 0;
  std::shared_ptr<MachineVariable> machine;
  CosmeticReward cosmetic;
  int coinReward = 0;
  int bonusCoinReward = 0;
  int gemReward = 0;
};

/// The login rewards: the one-time days first, then the repeating days round and round, one claim a window.
class DailyRewardsList : public Asset {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded() override;

  /// From day `startingDay` (1 is the first) on, every one-time day left and then repeating days until the list holds
  /// at least `numDays`; callers use the first `numDays`. Empty without repeating days.
  std::vector<const DailyReward*> GetDailyRewards(int startingDay, int numDays) const;
  /// Day `day`, counted from 1; null without repeating days past the one-time ones.
  const DailyReward* GetReward(int day) const;
  /// 0-based: the last claimed day while its window lasts by the device clock, else the next one.
  int GetTodayIndex() const;
  const DailyReward* GetTodayReward() const { return GetReward(GetTodayIndex() + 1); }

  std::vector<DailyReward> oneTimeRewards;
  std::vector<DailyReward> repeatingRewards;
  /// Seconds from one claim to the next.
  int secondsBetweenClaims = 84600;
};

}  // namespace sv
