#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/booster_type.h"
#include "economy/rewards/reward.h"

namespace sv {

class Shard;

/// A bundle of things to be given. It gives nothing itself: the popup that shows it hands it to `RewardGrant`.
/// For a mix that no factory makes, name the fields: `LootboxReward{.coinReward = 50, .gemReward = 2}`.
struct LootboxReward {
  using Shards = std::vector<std::shared_ptr<Shard>>;

  static constexpr std::string_view DEFAULT_COIN_AD_BONUS_TITLE = "FREE EXTRA COINS";

  static LootboxReward CreateMultipleReward(std::vector<WeaponReward> weapons, std::vector<MachineReward> machines,
                                            std::vector<CosmeticReward> cosmetics,
                                            std::vector<std::string> unlockRewards, int shardReward, int coinReward,
                                            int gemReward, int energyReward, int coinBonus, bool isCoinBonusFree);
  static LootboxReward CreateMultipleReward(std::vector<WeaponReward> weapons, std::vector<MachineReward> machines,
                                            std::vector<CosmeticReward> cosmetics,
                                            std::vector<std::string> unlockRewards, Shards shardReward, int coinReward,
                                            int gemReward, int energyReward, int coinBonus, bool isCoinBonusFree);
  static LootboxReward CreateMultipleReward(std::vector<WeaponReward> weapons, std::vector<MachineReward> machines,
                                            std::vector<CosmeticReward> cosmetics, int coinReward, int gemReward,
                                            int energyReward, int coinBonus, bool isCoinBonusFree);
  static LootboxReward CreateSingleReward(std::optional<WeaponReward> weapon, std::optional<MachineReward> machine,
                                          std::optional<CosmeticReward> cosmetic, int shardReward, int coinReward,
                                          int gemReward, int energyReward, int coinBonus, bool isCoinBonusFree,
                                          std::string coinAdBonusTitle);
  static LootboxReward CreateSingleReward(std::optional<WeaponReward> weapon, std::optional<MachineReward> machine,
                                          std::optional<CosmeticReward> cosmetic, Shards shardReward, int coinReward,
                                          int gemReward, int energyReward, int coinBonus, bool isCoinBonusFree,
                                          std::string coinAdBonusTitle);
  static LootboxReward CreateShardReward(Shards shards) { return {.shards = std::move(shards)}; }
  static LootboxReward CreateShardReward(int numShards) { return {.shardReward = numShards}; }
  static LootboxReward CreateCoinsReward(int amount, int coinBonus, bool isCoinBonusFree);
  /// An empty `unlockReward` names none.
  static LootboxReward CreateCoinsUnlockReward(std::string unlockReward, int amount, int coinBonus,
                                               bool isCoinBonusFree);
  static LootboxReward CreateBoostersReward(std::vector<BoosterType> boosters, int coinAmount, int gemAmount);

  std::vector<WeaponReward> weapons;
  std::vector<CosmeticReward> cosmetics;
  std::vector<MachineReward> machines;
  /// Names of features, to be shown and nothing more.
  std::vector<std::string> unlockRewards;
  std::vector<BoosterType> boosters;
  /// Shards still to be drawn. The popup turns them into `shards`.
  int shardReward = 0;
  Shards shards;
  int coinReward = 0;
  int energyReward = 0;
  int gemReward = 0;
  std::string coinAdBonusTitle;
  /// The extra coins on offer for an ad; 0 for no offer.
  int coinAdBonus = 0;
  bool isCoinBonusFree = false;
  /// Off for a bundle that the lootbox popup only shows.
  bool giveOnClaim = true;
  /// Made from a checkpoint's reward.
  bool isOneTimeReward = false;
};

}  // namespace sv
