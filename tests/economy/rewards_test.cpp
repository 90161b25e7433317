/*
 * Checks what reaches the player's saved data when a bundle is granted, how bundles are put
 * together, and how the popup of obtained items lists them. The same bundle goes through three
 * grant paths, which differ in the purse they pay into, in whether machines and boosters are
 * given, and in how negative energy is read. The bundle test relaunches before looking, so it sees
 * what was stored and not just what was in memory.
 */
#include "economy/coins_controller.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/energy/energy_controller.h"
#include "economy/rewards/items_obtained_popup.h"
#include "economy/rewards/lootbox_reward.h"
#include "economy/rewards/reward_grant.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "garage/model/inventory.h"
#include "run/level_controller.h"
#include "support/game_test.h"
#include "ui/popups/popup_controller.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

// The parameter is the grant path, so one test body states the rules for all the paths listed
// below.
class GrantTest : public GameTest, public testing::WithParamInterface<GrantPath> {};

TEST_P(GrantTest, GivesWhatItsPathMay) {
  const bool isLootbox = GetParam() == GrantPath::Lootbox;
  LaunchGame();
  CoinsController& wallet = *CoinsController::instance();
  // Makes the event purse the active one. Without this the two purses could not be told apart, as
  // a path that pays the active purse and one that pays the main purse would end in the same
  // place.
  wallet.SetActiveCoins(wallet.eventCoins());
  const size_t machinesBefore = Inventory::activeInventory().machines().size();

  // Several lists put an entry that is not expected to arrive before one that is, such as the
  // pilot \"nobody\" before \"ninja\". A bad entry must not stop the ones after it.
  RewardGrant::Grant({.weapons = {{99, 1}, {static_cast<int>(WeaponType::Laser), 20}},
                      .cosmetics = {{CosmeticType::Pilot, "nobody"}, {CosmeticType::Pilot, "ninja"}},
                      .machines = {{"Sled", 1}, {"Machine-4slot-Event", 1}},
                      .boosters = {BoosterType::FreeContinue, BoosterType::FreeContinue},
                      .coinReward = 70,
                      .gemReward = 3},
                     GetParam(), "test");
  RelaunchGame();

  // Levels are counted from 1 in the reward and from 0 in the inventory, so 20 is read back as 19.
  EXPECT_EQ(Inventory::mainInventory().GetCurrentWeaponLevel(WeaponType::Laser), 19);
  EXPECT_TRUE(CosmeticLoader::instance()->IsOwned(CosmeticType::Pilot, "ninja"));
  // The bool adds 1 for a lootbox and 0 otherwise. Two machines were in the bundle, so even a
  // lootbox adds only one of them.
  EXPECT_EQ(Inventory::mainInventory().machines().size(), machinesBefore + isLootbox);
  EXPECT_EQ(LevelController::instance()->boosters().GetNumBoosters(BoosterType::FreeContinue), isLootbox ? 2 : 0);
  // A lootbox pays the main purse although the event purse is active; the other two paths follow
  // the active one. Gems go to the same place on all three.
  EXPECT_EQ(Prefs::GetInt(isLootbox ? "PLAYER_COINS" : "PLAYER_EVENT_COINS"), 70);
  EXPECT_EQ(Prefs::GetInt("PLAYER_GEMS"), 3);
}

INSTANTIATE_TEST_SUITE_P(, GrantTest, testing::Values(GrantPath::RunChest, GrantPath::Lootbox, GrantPath::EventReward));

using RewardsTest = GameTest;

TEST_F(RewardsTest, OnlyALootboxTakesNegativeEnergyAsARefill) {
  LaunchGame();
  const EnergyTracker& pool = *EnergyController::instance()->mainEnergyTracker();
  // The steps share one pool and depend on their order. Counted from the maximum: the run chest
  // takes 3 away (-3), a lootbox refills 1 (-2), then -9 fills only the 2 that are missing (0). A
  // plain 1 goes above the maximum (1), and the last -9 finds nothing missing and must not pull
  // the pool back down.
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
  // Five different amounts, so that any two of them swapped on the way into the bundle would show.
  const auto bundle = LootboxReward::CreateSingleReward(std::nullopt, std::nullopt, skin, 1, 2, 3, 4, 5, true, "");
  EXPECT_EQ(
      (std::array{bundle.shardReward, bundle.coinReward, bundle.gemReward, bundle.energyReward, bundle.coinAdBonus}),
      (std::array{1, 2, 3, 4, 5}));
  EXPECT_EQ(bundle.cosmetics, std::vector{skin});
  EXPECT_TRUE(bundle.weapons.empty() && bundle.coinAdBonusTitle.empty());

  const WeaponReward gun(static_cast<int>(WeaponType::StunGun), 1);
  // With both given the cosmetic decides the name; the weapon, in lower case, is used only when
  // there is no cosmetic.
  EXPECT_EQ(Reward::GetAnalyticsRewardType(&gun, &skin), "cosmetic_ninja");
  EXPECT_EQ(Reward::GetAnalyticsRewardType(&gun, nullptr), "weapon_stungun");
}

// A card for each thing that is there, and a panel that grows by one card's width for each card past the second.
TEST_F(RewardsTest, TheItemsObtainedPopupShowsACardForEachThingGiven) {
  LaunchGame();
  ItemsObtainedPopup& popup = *PopupController::instance()->itemsObtainedPopup();
  Node& cards = *popup.node().Find("Panel/Content/Cards");
  // Two cards or fewer keep the panel at 480. Four cards are two past the second, so 480 + 2 * 152
  // = 784. A gem count of -1 gets no card, and neither does the weapon's level.
  const std::tuple<ItemsObtainedPopup::ObtainedList, std::string, float> cases[] = {
      {{.coins = 120}, "Coins:120<sprite=0>", 480},
      {{.coins = 5, .gems = 3, .energy = 2, .maxEnergy = 1},
       "Coins:5<sprite=0> Gems:3<sprite=1> Energy:2 MaxEnergy:+1",
       480 + 2 * 152},
      {{.weapon = WeaponController::GetWeapon(WeaponType::Laser), .weaponLevel = 4, .gems = -1},
       "Weapon:" + WeaponController::GetWeapon(WeaponType::Laser)->itemName(),
       480},
  };
  for (const auto& [obtained, shown, width] : cases) {
    popup.Show(obtained);
    RunSeconds(0.5);
    std::string texts;
    for (Node* card : cards.children()) {
      // Cards that are not needed stay in the row switched off, so only the active ones count as
      // shown.
      if (!card->activeSelf()) continue;
      texts +=
          (texts.empty() ? "" : " ") + card->name() + ":" + card->Find("Footer/Label")->GetComponent<Label>()->text();
    }
    EXPECT_EQ(texts, shown);
    EXPECT_EQ(RectTransform::Of(*popup.node().Find("Panel"))->width(), width) << shown;
    // The popup is reused for the next case, so it is closed and given time to finish first.
    popup.Hide();
    RunSeconds(0.5);
  }
}

}  // namespace
}  // namespace sv
