/*
 * Builds reward bundles in layers. CreateCoinsReward fills the coin fields, CreateMultipleReward
 * puts lists of items on top of it, and CreateSingleReward turns optional items into lists and
 * calls CreateMultipleReward. The overloads that take shards already drawn call their counterpart
 * with a shard count of 0 and then set the shards. Amounts are taken as they come, with no range
 * check, and giveOnClaim and isOneTimeReward keep their defaults.
 */
#include "economy/rewards/lootbox_reward.h"

namespace sv {
namespace {

// Gives a list of one, or an empty list for no record, so that the single factories can share the
// code for many.
template <class T>
std::vector<T> ListOf(std::optional<T> record) {
  return record ? std::vector<T>{std::move(*record)} : std::vector<T>();
}

}  // namespace

LootboxReward LootboxReward::CreateMultipleReward(std::vector<WeaponReward> weapons,
                                                  std::vector<MachineReward> machines,
                                                  std::vector<CosmeticReward> cosmetics,
                                                  std::vector<std::string> unlockRewards, int shardReward,
                                                  int coinReward, int gemReward, int energyReward, int coinBonus,
                                                  bool isCoinBonusFree) {
  // Starting from the coin bundle also brings in the default title for the ad bonus.
  LootboxReward bundle = CreateCoinsReward(coinReward, coinBonus, isCoinBonusFree);
  bundle.weapons = std::move(weapons);
  bundle.machines = std::move(machines);
  bundle.cosmetics = std::move(cosmetics);
  bundle.unlockRewards = std::move(unlockRewards);
  // Just a count still to be drawn; the list of shards stays empty here.
  bundle.shardReward = shardReward;
  bundle.gemReward = gemReward;
  bundle.energyReward = energyReward;
  return bundle;
}

LootboxReward LootboxReward::CreateMultipleReward(std::vector<WeaponReward> weapons,
                                                  std::vector<MachineReward> machines,
                                                  std::vector<CosmeticReward> cosmetics,
                                                  std::vector<std::string> unlockRewards, Shards shardReward,
                                                  int coinReward, int gemReward, int energyReward, int coinBonus,
                                                  bool isCoinBonusFree) {
  // The 0 is an int and so picks the overload with a shard count. It cannot turn into a list of
  // shards, so the call does not come back here.
  LootboxReward bundle =
      CreateMultipleReward(std::move(weapons), std::move(machines), std::move(cosmetics), std::move(unlockRewards), 0,
                           coinReward, gemReward, energyReward, coinBonus, isCoinBonusFree);
  bundle.shards = std::move(shardReward);
  return bundle;
}

LootboxReward LootboxReward::CreateMultipleReward(std::vector<WeaponReward> weapons,
                                                  std::vector<MachineReward> machines,
                                                  std::vector<CosmeticReward> cosmetics, int coinReward, int gemReward,
                                                  int energyReward, int coinBonus, bool isCoinBonusFree) {
  // The empty braces and the 0 stand for no unlocks and no shards. They also bring the call to ten
  // arguments, which rules this overload out.
  return CreateMultipleReward(std::move(weapons), std::move(machines), std::move(cosmetics), {}, 0, coinReward,
                              gemReward, energyReward, coinBonus, isCoinBonusFree);
}

// The amounts are neighbouring ints in the order shards, coins, gems, energy, bonus, so a call
// with two of them swapped still compiles.
LootboxReward LootboxReward::CreateSingleReward(std::optional<WeaponReward> weapon,
                                                std::optional<MachineReward> machine,
                                                std::optional<CosmeticReward> cosmetic, int shardReward, int coinReward,
                                                int gemReward, int energyReward, int coinBonus, bool isCoinBonusFree,
                                                std::string coinAdBonusTitle) {
  LootboxReward bundle =
      CreateMultipleReward(ListOf(weapon), ListOf(std::move(machine)), ListOf(std::move(cosmetic)), {}, shardReward,
                           coinReward, gemReward, energyReward, coinBonus, isCoinBonusFree);
  // Replaces the default title even when the one passed in is empty.
  bundle.coinAdBonusTitle = std::move(coinAdBonusTitle);
  return bundle;
}

LootboxReward LootboxReward::CreateSingleReward(std::optional<WeaponReward> weapon,
                                                std::optional<MachineReward> machine,
                                                std::optional<CosmeticReward> cosmetic, Shards shardReward,
                                                int coinReward, int gemReward, int energyReward, int coinBonus,
                                                bool isCoinBonusFree, std::string coinAdBonusTitle) {
  LootboxReward bundle = CreateSingleReward(weapon, std::move(machine), std::move(cosmetic), 0, coinReward, gemReward,
                                            energyReward, coinBonus, isCoinBonusFree, std::move(coinAdBonusTitle));
  bundle.shards = std::move(shardReward);
  return bundle;
}

LootboxReward LootboxReward::CreateCoinsReward(int amount, int coinBonus, bool isCoinBonusFree) {
  // Named initializers must follow the order in which the struct declares its fields, and they
  // need it to stay an aggregate, so giving it a constructor would break this.
  return {.coinReward = amount,
          .coinAdBonusTitle = std::string(DEFAULT_COIN_AD_BONUS_TITLE),
          .coinAdBonus = coinBonus,
          .isCoinBonusFree = isCoinBonusFree};
}

LootboxReward LootboxReward::CreateCoinsUnlockReward(std::string unlockReward, int amount, int coinBonus,
                                                     bool isCoinBonusFree) {
  LootboxReward bundle = CreateCoinsReward(amount, coinBonus, isCoinBonusFree);
  // An empty name adds no entry; otherwise the list would hold one blank unlock.
  if (!unlockReward.empty()) bundle.unlockRewards = {std::move(unlockReward)};
  return bundle;
}

LootboxReward LootboxReward::CreateBoostersReward(std::vector<BoosterType> boosters, int coinAmount, int gemAmount) {
  // A bonus of 0 means no ad offer, though the default title is still set.
  LootboxReward bundle = CreateCoinsReward(coinAmount, 0, false);
  bundle.boosters = std::move(boosters);
  bundle.gemReward = gemAmount;
  return bundle;
}

}  // namespace sv
