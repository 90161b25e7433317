/*
 * Checks the small displays of the player's balance and the in-run chest by reading label texts
 * and wallet values after simulated frames or seconds. Most tests seed the saved balance, launch
 * the game, change the wallet and then compare what is shown with exact numbers. Time only moves
 * through RunFrames and RunSeconds, so each wait decides which moment of an animation a check
 * sees.
 */
#include "economy/chest/run_chest_controller.h"
#include "economy/coins_controller.h"
#include "economy/displays/currency_display.h"
#include "economy/displays/gem_popup.h"
#include "economy/displays/obtained_gems_popup.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "support/game_test.h"
#include "ui/popups/popup_controller.h"

namespace sv {
namespace {

using DisplaysTest = GameTest;

TEST_F(DisplaysTest, ABalanceCountsUpAndEndsOnTheExactNumber) {
  // Up, down, a nine-digit step and no change at all. The nine-digit pair guards the last digits:
  // a 32-bit float cannot hold 999'999'999 and would give 1000000000 instead.
  const std::pair<int, int> cases[] = {{1000, 2000}, {2000, 1000}, {999'999'990, 999'999'999}, {5, 5}};
  LaunchGame();
  for (const auto& [before, after] : cases) {
    SCOPED_TRACE(fmt::format("{} to {}", before, after));
    Prefs::SetInt("PLAYER_COINS", before);
    Node& shown = Spawn("Label: {}\nCurrencyDisplay: {showCurrencyTextIcon: false, prefix: '#'}");
    RunFrames();
    const Label& label = shown.RequireComponent<Label>();
    EXPECT_EQ(label.text(), "#" + std::to_string(before));
    CoinsController::instance()->coins().Set(after);
    RunSeconds(0.25);
    // Only a gap above 100 is sampled halfway, so this runs for the two pairs that are 1000 apart.
    // The nine-coin step and the unchanged balance are judged by their end alone.
    if (before != after && std::abs(after - before) > 100) {
      EXPECT_NE(label.text(), "#" + std::to_string(before));
      EXPECT_NE(label.text(), "#" + std::to_string(after));
    }
    // Makes 0.55 seconds since the change, by which time the count must have landed on its target.
    RunSeconds(0.3);
    EXPECT_EQ(label.text(), "#" + std::to_string(after));
  }
}

TEST_F(DisplaysTest, ASessionDisplayOfGemsShowsTheGemsAndAFrozenOneKeepsItsValue) {
  LaunchGame({{"PLAYER_GEMS", 12}, {"PLAYER_COINS", 40}});
  Node& gems = Spawn("Label: {}\nCurrencyDisplay: {currencyDisplayType: Gem, type: EarnedSession}");
  Node& frozen = Spawn("Label: {}\nCurrencyDisplay: {freeze: true, showCurrencyTextIcon: false}");
  RunFrames();
  CoinsController::instance()->coins().Add(60);
  RunSeconds(1);
  EXPECT_EQ(gems.RequireComponent<Label>().text(), "<sprite=1> 12");
  EXPECT_EQ(frozen.RequireComponent<Label>().text(), "40");
  // Switching the node off and on makes even a frozen display read the balance again: 40 + 60 =
  // 100, with no frame run in between.
  frozen.SetActive(false);
  frozen.SetActive(true);
  EXPECT_EQ(frozen.RequireComponent<Label>().text(), "100");
}

TEST_F(DisplaysTest, GemsGrantedWithAPlacementPopUpOnTheHub) {
  LaunchGame({{"PLAYER_GEMS", 10}});
  ObtainedGemsPopup* popup = ObtainedGemsPopup::instance();
  ASSERT_NE(popup, nullptr);
  CoinsController::instance()->gems().Add(3);
  EXPECT_FALSE(popup->node().Find("Card")->activeSelf()) << "a grant without a placement is silent";
  CoinsController::instance()->gems().Add(25, "test");
  RunFrames(2);
  EXPECT_TRUE(popup->node().Find("Card")->activeInHierarchy());
  EXPECT_EQ(popup->node().Find("Card/Plus")->RequireComponent<Label>().text(), "+25");
  RunSeconds(3);
  // The balance includes the silent grant, 10 + 3 + 25 = 38, while the plus label above counts
  // only the 25 that came with a placement.
  EXPECT_EQ(popup->node().Find("Card/Balance")->RequireComponent<Label>().text(), "<sprite=1> 38");
}

TEST_F(DisplaysTest, TheInRunChestLevelsUpOncePerFrameAndPaysShardsFromLevelThree) {
  // Levels 1 and 2 pay nothing. Levels 3 to 5 pay twice the level, but level 10 pays 15 and not
  // 20, so the doubling does not go on that far.
  const std::pair<int, int> shards[] = {{1, 0}, {2, 0}, {3, 6}, {4, 8}, {5, 10}, {10, 15}};
  for (const auto& [level, count] : shards) EXPECT_EQ(RunChestController::GetNumShardRewards(level), count) << level;

  LaunchGame();
  Node& chest = Spawn("RunChestController: {levelUpValue: {value: 10}}");
  RunFrames();
  auto& controller = chest.RequireComponent<RunChestController>();
  EXPECT_EQ(controller.level, 1) << "outside a run it starts at 1";
  // With 10 needed for a level, 25 pays for two levels and leaves 5. The levels arrive one per
  // RunFrames call, 2 and then 3, and the rest gives a progress of 5 / 10 = 0.5.
  controller.AddValue(25);
  RunFrames();
  EXPECT_EQ(controller.level, 2);
  RunFrames();
  EXPECT_EQ(controller.level, 3);
  RunFrames(3);
  EXPECT_EQ(controller.level, 3);
  EXPECT_FLOAT_EQ(controller.currentValue, 5);
  EXPECT_FLOAT_EQ(controller.currentProgress(), 0.5f);
}

TEST_F(DisplaysTest, TheGemPopupSpendsOnlyWhatThePlayerHasAndSaysHowMuchOnClose) {
  LaunchGame({{"PLAYER_GEMS", 12}});
  GemPopup& popup = *PopupController::instance()->gemPopup();
  std::vector<int> spent;
  const auto open = [&](int gems) {
    popup.Show("", "SPEND", gems, "test", "test", [&](int paid) { spent.push_back(paid); });
  };
  open(10);
  popup.SpendGems();
  popup.SpendGems();
  RunSeconds(1);
  // The first show took 10 of the 12 gems and its second tap added nothing to the list. Now 2 are
  // left, so this spend is refused and the callback hears 0 when the popup hides.
  open(10);
  popup.SpendGems();
  popup.Hide();
  RunSeconds(1);
  EXPECT_EQ(spent, (std::vector<int>{10, 0}));
  EXPECT_EQ(CoinsController::instance()->gems().Get(), 2);
}

}  // namespace
}  // namespace sv
