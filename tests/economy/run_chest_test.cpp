/*
 * Plays the run chest popup from showing to closing and compares the wallet, the inventory and the
 * tiles on screen. An unlocked chest opens by itself and pays as it opens; only then does it offer
 * to multiply its contents for gems or to hand out a gift of gems, and taking one offer ends both.
 * A locked chest pays nothing until its key arrives. The waits of four seconds cover the opening,
 * so checks made before them see a chest that has not paid yet.
 */
#include "economy/chest/run_chest_controller.h"
#include "economy/chest/run_chest_popup.h"
#include "economy/coins_controller.h"
#include "economy/shards/weapons_taking_shards.h"
#include "engine/text/label.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/rect_transform.h"
#include "garage/model/inventory.h"
#include "support/game_test.h"
#include "ui/popups/confirmation_popup.h"
#include "ui/popups/popup_controller.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

class RunChestTest : public GameTest {
 protected:
  static RunChestPopup& chest() { return *PopupController::instance()->runChestPopup(); }
  static CoinsController& wallet() { return *CoinsController::instance(); }

  // Opens an unlocked chest with empty callbacks; the first flag is the one that the locked chest
  // test sets to true.
  static void Open(std::vector<LootboxReward> bundles) {
    chest().Show(nullptr, std::move(bundles), false, true, "run_chest", {}, {});
  }
};

TEST_F(RunChestTest, ItPaysAsItOpensOnceAndOffersBothGemButtonsOnlyAfterwards) {
  LaunchGame({{"PLAYER_COINS", 0}, {"PLAYER_GEMS", 50}});
  Open({LootboxReward::CreateCoinsReward(120, 0, false), LootboxReward{.gemReward = 3, .isOneTimeReward = true}});
  Node& offers = *chest().node().Find("Panel/Multipliers");
  EXPECT_FALSE(offers.activeSelf()) << "no offer before the chest has paid";
  // The button does nothing while there is no offer: no gems are taken and nothing is multiplied.
  chest().SpendGems();
  EXPECT_EQ(wallet().gems().Get(), 50);

  RunSeconds(4);
  EXPECT_EQ(wallet().coins().Get(), 120);
  EXPECT_EQ(wallet().gems().Get(), 53);
  ASSERT_TRUE(offers.activeSelf());
  EXPECT_TRUE(chest().node().Find("Panel/Multipliers/Gems")->activeSelf());

  for (int tap = 0; tap < 3; ++tap) chest().SpendGems();
  EXPECT_EQ(wallet().coins().Get(), 240) << "the multiplier pays once";
  // The price of 10 is taken once for three taps. The bundle marked as a one-time reward is paid
  // again too, which brings back 3: 53 - 10 + 3 = 46.
  EXPECT_EQ(wallet().gems().Get(), 53 - 10 + 3);
  EXPECT_FALSE(offers.activeSelf());
  // The gift belongs to the same offer, so it is refused once the multiplier has been bought.
  chest().RewardGems();
  EXPECT_EQ(wallet().gems().Get(), 46) << "one offer a chest";
  EXPECT_EQ(chest().awardedCoins(), 240);
  EXPECT_TRUE(chest().didMultiplyContents());

  // The chest remembers that it has paid, so neither the first contents nor the multiplied ones
  // are given again.
  chest().OpenChest();
  RunSeconds(3);
  EXPECT_EQ(wallet().coins().Get(), 240) << "opening again gives nothing";

  // A player who paid to multiply is asked for notifications as the chest closes.
  EXPECT_FALSE(Logged("[NotificationController] Requesting Permissions"));
  chest().Hide();
  EXPECT_TRUE(Logged("[NotificationController] Requesting Permissions"));
}

TEST_F(RunChestTest, TheSeasonPassGiftPaysOnceClosesTheMultiplierAndMultipliesNothing) {
  LaunchGame({{"PLAYER_COINS", 0}, {"PLAYER_GEMS", 50}});
  Open({LootboxReward::CreateCoinsReward(120, 0, false)});
  RunSeconds(4);
  ASSERT_TRUE(chest().node().Find("Panel/Multipliers")->activeSelf());
  const int before = wallet().gems().Get();
  chest().RewardGems();
  const int gifted = wallet().gems().Get();
  // The size of the gift is left open; what counts is that neither button changes the gems
  // afterwards.
  EXPECT_GT(gifted, before);
  chest().RewardGems();
  chest().SpendGems();
  EXPECT_EQ(wallet().gems().Get(), gifted) << "one offer a chest";
  EXPECT_EQ(wallet().coins().Get(), 120);
  EXPECT_FALSE(chest().didMultiplyContents()) << "a gift is not a multiplied chest";
  // Closing asks for notifications only after a multiplied chest, so a gift must leave the log
  // without the request.
  chest().Hide();
  EXPECT_FALSE(Logged("Requesting Permissions"));
}

TEST_F(RunChestTest, AWeaponThePlayerOwnsIsTakenOut) {
  LaunchGame();
  const auto spikes = WeaponController::GetWeapon(WeaponType::Spikes);
  ASSERT_TRUE(spikes);
  // The player owns Spikes at level 5, between the two that the chest offers.
  Inventory::activeInventory().AddToInventory(std::make_shared<Weapon>(*spikes, 5, false));
  const int index = static_cast<int>(WeaponType::Spikes);
  // The offer at 3 is below what is owned and is removed, while the one at 20 is an improvement
  // and stays, reading back as a rating of 19. The bundle itself and its gem survive the removal.
  Open({LootboxReward{.weapons = {WeaponReward(index, 3), WeaponReward(index, 20)}, .gemReward = 1}});
  ASSERT_EQ(chest().staticRewards().size(), 1u);
  const LootboxReward& kept = chest().staticRewards()[0];
  ASSERT_EQ(kept.weapons.size(), 1u);
  EXPECT_EQ(kept.weapons[0].starRating(), 19);
  EXPECT_EQ(kept.gemReward, 1) << "no galaxy weapon, so no gems in its place";
  EXPECT_TRUE(Logged("[RunChestPopup] Replacing: 0) 1"));
}

TEST_F(RunChestTest, ALockedChestWaitsForItsKeyAndCanBeLeftAfterAConfirmation) {
  LaunchGame({{"PLAYER_COINS", 0}});
  chest().Show(nullptr, {LootboxReward::CreateCoinsReward(80, 0, false)}, true, true, "run_chest", {}, {});
  RunSeconds(2);
  EXPECT_TRUE(chest().node().Find("Panel/Close")->activeSelf());
  EXPECT_TRUE(chest().node().Find("Panel/OpenWithKey")->activeSelf());
  // Asking a locked chest to open must not get round the key, even after waiting.
  chest().OpenChest();
  RunSeconds(2);
  EXPECT_EQ(wallet().coins().Get(), 0) << "no key, no coins";
  // False means that the ad gave no key, so the chest stays shut and can still be opened later.
  chest().OnAdKeyOpen(false);
  RunSeconds(1);
  EXPECT_EQ(wallet().coins().Get(), 0);

  chest().HideWithConfirmation();
  RunSeconds(1);
  auto& confirmation = *PopupController::instance()->discardChestConfirmation();
  ASSERT_TRUE(confirmation.isOpen());
  // Cancelling closes only the question. The chest behind it stays open and can still take its
  // key.
  confirmation.CancelThenClose();
  RunSeconds(1);
  EXPECT_TRUE(chest().isOpen()) << "kept";

  chest().OnAdKeyOpen(true);
  RunSeconds(4);
  EXPECT_EQ(wallet().coins().Get(), 80);
}

// The inventory keeps a stack that it is handed. Had it been handed the chest's own, the multiplier would add that
// stack to itself, and its tile would read twice what was given.
TEST_F(RunChestTest, MultipliedShardsAreGivenAndShownOnce) {
  LetWeaponsTakeShards({"Spikes"});
  LaunchGame({{"PLAYER_GEMS", 50}});
  const auto spikes = WeaponController::GetWeapon(WeaponType::Spikes);
  Inventory& inventory = Inventory::activeInventory();
  inventory.AddToInventory(std::make_shared<Weapon>(*spikes, 1, false));
  // The bundle holds only coins; the shards come from the level of the run's chest. Level 3 is the
  // first that pays any, and it pays 6.
  RunChestController::instance()->level = 3;
  Open({LootboxReward::CreateCoinsReward(10, 0, false)});
  RunSeconds(4);
  ASSERT_EQ(inventory.GetNumShards(*spikes), RunChestController::GetNumShardRewards(3));

  chest().SpendGems();
  const int given = inventory.GetNumShards(*spikes);
  // 6 from opening and 6 from the multiplier make 12. Adding a stack to itself would go wrong here
  // or in the tile below.
  EXPECT_EQ(given, 2 * RunChestController::GetNumShardRewards(3));
  std::vector<std::string> tiles;
  for (Node* shown : chest().node().Find("Panel/Contents/View/Rewards")->children()) {
    // Skips tiles that are switched off and those without a quantity, such as the coins. What
    // remains must be a single tile reading 12x, not one for each payment.
    const Node* quantity = shown->activeSelf() ? shown->Find("Container/QuantityText") : nullptr;
    if (quantity) tiles.push_back(quantity->GetComponentInChildren<Label>(Include::Inactive)->text());
  }
  EXPECT_EQ(tiles, std::vector<std::string>{std::to_string(given) + "x"});
}

// The row's layout is switched off once the rewards are placed, so that they can be animated; a second chest shown by
// the same popup must still be laid out, or its rewards pile up where the layout last left them.
TEST_F(RunChestTest, EachShowLaysItsRewardsOutInARowBeforeTheRowIsFrozen) {
  LaunchGame({{"PLAYER_COINS", 0}, {"PLAYER_GEMS", 0}});
  Node& row = *chest().node().Find("Panel/Contents/View/Rewards");
  // Collects the horizontal places of the active rewards in child order, leaving out the tiles
  // that are switched off.
  const auto places = [&row] {
    std::vector<float> xs;
    for (const Node* shown : row.children()) {
      if (shown->activeSelf()) xs.push_back(RectTransform::Of(*shown)->anchoredPosition().x);
    }
    return xs;
  };
  // Both rounds use the same popup. The second has one reward more, so places kept from the first
  // could not serve for all three.
  for (const int bundles : {2, 3}) {
    std::vector<LootboxReward> given = {LootboxReward::CreateCoinsReward(50, 0, false), {.gemReward = 2}};
    if (bundles == 3) given.push_back({.energyReward = 1});
    Open(std::move(given));
    RunSeconds(4);
    EXPECT_FALSE(row.GetComponent<RowLayout>()->enabled()) << "frozen for the animation";
    const std::vector<float> xs = places();
    ASSERT_EQ(xs.size(), static_cast<size_t>(bundles));
    // Each reward must lie more than one unit to the right of the one before it; rewards piled on
    // one spot would differ by 0.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1] + 1) << "show with " << bundles;
    // Closes the chest fully, so that the next round is a new show and not a change to an open
    // one.
    chest().Hide();
    RunSeconds(1);
  }
}

}  // namespace
}  // namespace sv
