/*
 * Maps day numbers to rewards and works out which day is current. Days count from 1 and run
 * through the one-time rewards, then cycle through the repeating ones. GetTodayIndex derives the
 * current day from the claim count and last claim time in the save. The lookups return pointers
 * into the list's own vectors, so changing those vectors can leave the pointers dangling.
 */
#include "liveops/daily/daily_rewards_list.h"

#include "core/save/save_controller.h"
#include "economy/rewards/rewards_controller.h"
#include "engine/prelude.h"
#include "gamedata/backend/time_helper.h"
#include "garage/model/machine_variable.h"
#include "weapons/model/weapon_variable.h"

namespace sv {

SV_ASSET(DailyRewardsList);

void DailyReward::Describe(Fields& fields) {
  fields("weapon", weapon);
  fields("weaponLevel", weaponLevel);
  fields("numWeaponShards", numWeaponShards);
  fields("machine", machine);
  fields("cosmetic", cosmetic);
  fields("coinReward", coinReward);
  fields("bonusCoinReward", bonusCoinReward);
  fields("gemReward", gemReward);
}

std::optional<WeaponReward> DailyReward::GetWeaponReward() const {
  if (!weapon) return std::nullopt;
  return WeaponReward(weapon->index(), weaponLevel);
}

std::optional<MachineReward> DailyReward::GetMachineReward() const {
  if (!machine) return std::nullopt;
  return MachineReward(machine->id(), 1);
}

std::optional<CosmeticReward> DailyReward::GetCosmeticReward() const {
  if (cosmetic.id.empty()) return std::nullopt;
  return cosmetic;
}

// The machine, the shards and the bonus coins do not count: a day that holds only those is empty.
bool DailyReward::isEmpty() const { return !weapon && cosmetic.id.empty() && coinReward <= 0 && gemReward <= 0; }

void DailyRewardsList::Describe(Fields& fields) {
  fields("oneTimeRewards", oneTimeRewards);
  fields("repeatingRewards", repeatingRewards);
  fields("secondsBetweenClaims", secondsBetweenClaims);
}

// Only logs; the list stays usable, and GetReward answers null past the one-time days.
void DailyRewardsList::OnLoaded() {
  if (repeatingRewards.empty()) {
    Log::Error("[DailyRewardsList] {} has no repeating rewards: the days after the one-time ones give nothing.",
               assetName());
  }
}

const DailyReward* DailyRewardsList::GetReward(int day) const {
  if (day < 1) return nullptr;
  const size_t index = static_cast<size_t>(day) - 1;
  if (index < oneTimeRewards.size()) return &oneTimeRewards[index];
  if (repeatingRewards.empty()) return nullptr;
  // With 7 one-time and 3 repeating rewards, day 12 has index 11, and (11 - 7) % 3 = 1 picks the
  // second repeating reward.
  return &repeatingRewards[(index - oneTimeRewards.size()) % repeatingRewards.size()];
}

std::vector<const DailyReward*> DailyRewardsList::GetDailyRewards(int startingDay, int numDays) const {
  std::vector<const DailyReward*> rewards;
  const int first = std::max(startingDay, 1);
  const int oneTime = static_cast<int>(oneTimeRewards.size());
  // Not limited by `numDays`, so the result can be longer than asked for.
  for (int day = first; day <= oneTime; ++day) rewards.push_back(&oneTimeRewards[day - 1]);
  // The one-time days left are then the whole result, perhaps fewer than `numDays`. Without this
  // return the loop below would pad the list with nulls.
  if (repeatingRewards.empty()) return rewards;
  // Starts past the one-time days already added: from day 6 with 7 of them and `numDays` 5, days 6
  // and 7 are in and this adds 8, 9 and 10.
  for (int day = std::max(first, oneTime + 1); static_cast<int>(rewards.size()) < numDays; ++day) {
    rewards.push_back(GetReward(day));
  }
  return rewards;
}

int DailyRewardsList::GetTodayIndex() const {
  const int claimed = SaveController::GetInt(RewardsController::DAILY_REWARD_DAY_CLAIMED_KEY);
  const int64_t last = SaveController::GetInt(RewardsController::DAILY_REWARD_LAST_CLAIM_KEY);
  // With 4 days claimed, the index is 3 (day 4) up to and including the window's last second, then
  // 4 (day 5). A count of 0 inside a window gives -1, for which GetTodayReward returns null.
  return last + secondsBetweenClaims >= TimeHelper::GetSecondsEpoch() ? claimed - 1 : claimed;
}

}  // namespace sv
