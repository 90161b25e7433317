#include "economy/coins_controller.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/energy/energy_controller.h"
#include "economy/rewards/lootbox_reward.h"
#include "economy/rewards/reward_grant.h"
#include "garage/model/inventory.h"
#include "run/level_controller.h"
#include "support/game_test.h"

namespace sv {
namespace {

class GrantTest : public GameTest, public testing::WithParamInterface<GrantPath> {};

TEST_P(GrantTest, GivesWhatItsPathMay) {
  const bool isLootbox = GetParam() == GrantPath::Lootbox;
  LaunchGame();
  CoinsController& wallet = *CoinsController::instance();
  wallet.SetActiveCoins(wallet.eventCoins());
  const size_t machinesBefore = Inventory::activeInventory().machines().size();

  RewardGrant::Grant({.weapons = {{99, 1}, {static_cast<int>(WeaponType::Laser), 20}},
                      .cosmetics = {{CosmeticType::Pilot, "nobody"}, {CosmeticType::Pilot, "ninja"}},
                      .machines = {{"Sled", 1}, {"Machine-4slot-Event", 1}},
                      .boosters = {BoosterType::FreeContinue, BoosterType::FreeContinue},
                      .coinReward = 70,
                      .gemReward = 3},
                     GetParam(), "test");
  RelaunchGame();

  EXPECT_EQ(Inventory::mainInventory().GetCurrentWeaponLevel(WeaponType::Laser), 19);
  EXPECT_TRUE(CosmeticLoader::instance()->IsOwned(CosmeticType::Pilot, "ninja"));
  EXPECT_EQ(Inventory::mainInventory().machines().size(), machinesBefore + isLootbox);
  EXPECT_EQ(LevelController::instance()->boosters().GetNumBoosters(BoosterType::FreeContinue), isLootbox ? 2 : 0);
  EXPECT_EQ(Prefs::GetInt(isLootbox ? "PLAYER_COINS" : "PLAYER_EVENT_COINS"), 70);
  EXPECT_EQ(Prefs::GetInt("PLAYER_GEMS"), 3);
}

INSTANTIATE_TEST_SUITE_P(, GrantTest, testing::Values(GrantPath::RunChest, GrantPath::Lootbox, GrantPath::EventReward));

using RewardsTest = GameTest;

TEST_F(RewardsTest, OnlyALootboxTakesNegativeEnergyAsARefill) {
  LaunchGame();
  const EnergyTracker& pool = *EnergyController::instance()->mainEnergyTracker();
  const std::tuple<GrantPath, int, int> steps[] = {{GrantPath::RunChest, -3, -3},
                                                   {GrantPath::Lootbox, -1, -2},
                                                   {GrantPath::Lootbox, -9, 0},
                                                   {GrantPath::Lootbox, 1, 1},
                                                   {GrantPath::Lootbox, -9, 1}};
  for (const auto& [path, amount, aboveMaximum] : steps) {
    RewardGrant::Grant({.energyReward = amount}, path, "test");
    EXPECT_EQ(pool.energy() - pool.maxEnergy(), aboveMaximum) << amount;
  }
}

TEST_F(RewardsTest, FactoriesPutEachAmountInItsPlace) {
  const CosmeticReward skin(CosmeticType::Pilot, "ninja");
  const auto bundle = LootboxReward::CreateSingleReward(std::nullopt, std::nullopt, skin, 1, 2, 3, 4, 5, true, "");
  EXPECT_EQ(
      (std::array{bundle.shardReward, bundle.coinReward, bundle.gemReward, bundle.energyReward, bundle.coinAdBonus}),
      (std::array{1, 2, 3, 4, 5}));
  EXPECT_EQ(bundle.cosmetics, std::vector{skin});
  EXPECT_TRUE(bundle.weapons.empty() && bundle.coinAdBonusTitle.empty());

  const WeaponReward gun(static_cast<int>(WeaponType::StunGun), 1);
  EXPECT_EQ(Reward::GetAnalyticsRewardType(&gun, &skin), "cosmetic_ninja");
  EXPECT_EQ(Reward::GetAnalyticsRewardType(&gun, nullptr), "weapon_stungun");
}

}  // namespace
}  // namespace sv
