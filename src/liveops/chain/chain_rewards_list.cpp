/*
 * Answers what a step of the chain pays, from amounts that Describe binds by name, and picks
 * cosmetics by asking CosmeticLoader what the player owns. The getters change nothing, and the
 * references and pointers they return lead into the asset's own storage.
 */
#include "liveops/chain/chain_rewards_list.h"

#include "economy/cosmetics/cosmetic_loader.h"
#include "engine/prelude.h"
#include "run/level_controller.h"
#include "run/levels/simple_level_set.h"

namespace sv {

SV_ASSET(ChainRewardsList);

namespace {

bool IsOwned(const CosmeticReward& reward) {
  const Ref<CosmeticLoader> loader = CosmeticLoader::instance();
  // Without a loader a cosmetic counts as not owned, so the pickers below can still return it.
  return loader && loader->IsOwned(reward.type, reward.id);
}

}  // namespace

void ChainWeaponReward::Describe(Fields& fields) {
  fields("weaponType", weaponType);
  fields("useRoadmapPowerLevel", useRoadmapPowerLevel);
  fields("level", level);
}

int ChainWeaponReward::GetRoadmapLevel() const {
  if (!useRoadmapPowerLevel) return level;
  LevelController* levels = LevelController::instance();
  const WeaponReward* reward =
      levels ? levels->mainLevelSet().FindWeaponRewardInstance(static_cast<int>(weaponType)) : nullptr;
  return reward ? reward->starRating() : level;
}

void ChainRewardsList::Describe(Fields& fields) {
  // Fields keep their names by reference.
  static constexpr std::string_view GEMS[] = {"gemReward1", "gemReward2", "gemReward3", "gemReward4", "gemReward5"};
  static constexpr std::string_view COINS[] = {"coinReward1", "coinReward2", "coinReward3", "coinReward4",
                                               "coinReward5"};
  // Both name tables need NUM_STEPS entries; raising the constant alone would read past their
  // ends.
  for (int i = 0; i < NUM_STEPS; ++i) fields(GEMS[i], gemRewards[i]);
  for (int i = 0; i < NUM_STEPS; ++i) fields(COINS[i], coinRewards[i]);
  fields("cosmeticRewards", cosmeticRewards);
  fields("energyReward", energyReward);
  fields("maxEnergyReward", maxEnergyReward);
  fields("weaponShards", weaponShards);
  fields("weaponRewards", weaponRewards);
}

const std::vector<int>& ChainRewardsList::GetCoinReward(int index) const {
  // HasCoinsReward goes through this fallback too, so for index 7 it answers for step 1.
  return coinRewards[index >= 1 && index < NUM_STEPS ? index : 0];
}

int ChainRewardsList::GetGemReward(int index) const { return index >= 0 && index < NUM_STEPS ? gemRewards[index] : 0; }

const CosmeticReward* ChainRewardsList::GetCosmetic(int index) const {
  // A negative index starts at 0, and one past the end skips the loop and gives null.
  for (size_t i = std::max(index, 0); i < cosmeticRewards.size(); ++i) {
    if (!IsOwned(cosmeticRewards[i])) return &cosmeticRewards[i];
  }
  return nullptr;
}

const CosmeticReward* ChainRewardsList::GetRandomUnownedCosmetic() const {
  if (cosmeticRewards.empty()) return nullptr;
  const int count = static_cast<int>(cosmeticRewards.size());
  const int start = Random::Range(0, count);
  for (int i = 0; i < count; ++i) {
    // With four cosmetics and start 3 the order is 3, 0, 1, 2, so each is checked at most once.
    const CosmeticReward& reward = cosmeticRewards[(start + i) % count];
    if (!IsOwned(reward)) return &reward;
  }
  return nullptr;
}

}  // namespace sv
