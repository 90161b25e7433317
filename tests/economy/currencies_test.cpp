/*
 * Tests the wallet and the sums a run pays out. Gems, coins and event coins are trackers that keep
 * balance and totals in the prefs and announce changes; the wallet picks the active coins by game
 * mode and works out what the session earned. The bonus tests fill a RunTally by hand and need no
 * launch. Limits, overflow and repeated questions get most of the cases.
 */
#include "core/controllers/state_controller.h"
#include "core/json.h"
#include "economy/coins_controller.h"
#include "economy/run_tally.h"
#include "run/levels/game_level.h"
#include "services/store/iap_popup.h"
#include "support/game_test.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {
namespace {

constexpr int CAP = CurrencyTracker::MAX_COINS;
constexpr int MOST = std::numeric_limits<int>::max();

class CurrenciesTest : public GameTest {
 protected:
  static CoinsController& wallet() { return *CoinsController::instance(); }
};

TEST_F(CurrenciesTest, BalancesKeepToTheirLimits) {
  struct Case {
    int before;
    /// Added, or below 0 spent.
    int change;
    int after;
    // What the total gained or spent rises by. It takes the amount asked for, not the change in
    // balance: 30 less 50 leaves 0 but counts 50.
    int counted;
  };
  // Adding stops at CAP, and a balance already above it comes down to it. MOST plus 1 would
  // overflow, so that one is refused: the balance stays and nothing is counted.
  const Case cases[] = {{10, 5, 15, 5},          {10, 0, 10, 0},     {CAP - 1, 5, CAP, 5}, {CAP, MOST, CAP, MOST},
                        {1500000000, 1, CAP, 1}, {MOST, 1, MOST, 0}, {30, -50, 0, 50}};
  LaunchGame();
  int announcements = 0;
  wallet().EventGemsChange.Subscribe(&wallet(), [&] { ++announcements; });
  CurrencyTracker& gems = wallet().gems();
  for (const auto& [before, change, after, counted] : cases) {
    SCOPED_TRACE(fmt::format("{} {:+}", before, change));
    // Written straight to the prefs to set up the case. The total spent is not reset, so the table
    // has room for one spending row.
    Prefs::SetInt("PLAYER_GEMS", before);
    Prefs::SetInt("PLAYER_GEMS_GAINED", 0);
    announcements = 0;
    change < 0 ? gems.Subtract(-change, "test") : gems.Add(change, "test");
    EXPECT_EQ(Prefs::GetInt("PLAYER_GEMS"), after);
    EXPECT_EQ(change < 0 ? gems.GetTotalSpent() : gems.GetTotalGained(), counted);
    // One announcement for an accepted change, none for zero or a refused one. Adding at CAP still
    // announces, although the balance does not move.
    EXPECT_EQ(announcements, counted > 0);
  }
  EXPECT_TRUE(Logged("Trying to add 1 Gem will cause an integer overflow."));

  // Twice the largest int would overflow the totals, so they have to stop at MOST.
  for (int i = 0; i < 2; ++i) gems.Add(MOST), gems.Subtract(MOST);
  EXPECT_EQ(gems.GetTotalGained(), MOST);
  EXPECT_EQ(gems.GetTotalSpent(), MOST);

  announcements = 0;
  // Set is not held to CAP. The repeated value is silent and -1 is refused, which leaves one
  // announcement.
  for (int amount : {CAP + 1, CAP + 1, -1}) gems.Set(amount);
  EXPECT_EQ(gems.Get(), CAP + 1);
  EXPECT_EQ(announcements, 1);
}

TEST_F(CurrenciesTest, EventModeHasCoinsOfItsOwn) {
  LaunchGame();
  SettleEvents();
  wallet().activeCoins().Add(5);
  // From here the active coins are the event coins: the 5 went to PLAYER_COINS and the 7 go to
  // PLAYER_EVENT_COINS.
  StateController::SetEventMode(true);
  wallet().eventCoins().Set(0);
  wallet().activeCoins().Add(7);
  EXPECT_EQ(wallet().activeCurrencySpriteString(), "<sprite=2>");
  LoadGameplayScene();
  EXPECT_EQ(Prefs::GetInt("PLAYER_COINS"), 5);
  EXPECT_EQ(Prefs::GetInt("PLAYER_EVENT_COINS"), 7);
  EXPECT_EQ(wallet().eventCoins().Get(), 7);
  EXPECT_EQ(wallet().activeCurrencySpriteString(), "<sprite=0>") << "the hub it comes back to is the main game's";
}

TEST_F(CurrenciesTest, APoorRunPaysOneMinimumHoweverOftenItIsAsked) {
  // Comes before the launch, with a minimum high enough to stand out from any coins really earned.
  Content::Override("MinLevelCoinReward", "value", "100000");
  LaunchGame();
  wallet().AddRewardCoins(500000, CoinsController::RewardCoinSource::Combo);
  const int earned = wallet().GetSessionEarnedCoins(false, false);
  // The payout lies a little above the minimum, and asking again must give the same number. Had
  // the 500000 counted, it would be far over the range.
  EXPECT_GE(earned, 100000);
  EXPECT_LE(earned, 110000) << "coins outside a run count for nothing";
  EXPECT_EQ(wallet().GetSessionEarnedCoins(false, false), earned);

  // Reward coins count while the game is running. 500000 is above the minimum, so it is paid
  // exactly.
  StateController::instance()->gameState = StateController::State::GameRunning;
  wallet().AddRewardCoins(500000, CoinsController::RewardCoinSource::Combo);
  EXPECT_EQ(wallet().GetSessionEarnedCoins(false, false), 500000);
}

TEST_F(CurrenciesTest, BonusesFollowCheckpointsWinsAndGoals) {
  GameLevel level;
  level.spawns = {{.completionBonus = 100}, {.completionBonus = 20}, {.completionBonus = 3}};
  // Completion sums from spawnPointSegment up to checkpointsPassed: 0 to 2 gives 100 + 20, 1 to 9
  // stops at the end with 20 + 3, and 2 to 1 is empty. A win pays the last 3 plus coinRewardBonus,
  // here 53. A streak pays nothing without a win or at 1.
  const std::tuple<RunTally, int, int> cases[] = {
      {{.checkpointsPassed = 2, .winStreak = 9}, 120, 0},
      {{.spawnPointSegment = 1, .checkpointsPassed = 9}, 23, 0},
      {{.spawnPointSegment = 2, .checkpointsPassed = 1}, 0, 0},
      {{.isWon = true, .winStreak = 1, .coinRewardBonus = 50}, 53, 0},
      {{.goalProgress = 1.5f, .isWon = true, .winStreak = 3}, 53, 40},
      {{.goalProgress = 3, .isWon = true, .winStreak = 9}, 103, 100},
  };
  for (const auto& [run, completion, streak] : cases) {
    EXPECT_EQ(run.CompletionBonuses(level), completion);
    EXPECT_EQ(run.WinStreakBonus(level), streak);
  }
  const RunTally doubled{
      .coinRewardMultiplier = 1.5f, .hasCoinDoubler = true, .hasCoinDoublerUpgrade = true, .hasTimedCoinDoubler = true};
  // 1.5 times 8, which the three doublers make together.
  EXPECT_EQ(doubled.CoinMultiplier(), 12);
}

TEST_F(CurrenciesTest, TooFewGemsOpenTheStore) {
  LaunchGame({{"PLAYER_GEMS", 5}});
  const auto popup = PopupController::instance()->iapPopup();
  // Exactly enough is affordable. The second argument decides whether a shortage opens the store,
  // so the call with false comes first, while the popup is still closed.
  EXPECT_TRUE(wallet().CanAffordGems(5, true));
  EXPECT_FALSE(wallet().CanAffordGems(6, false));
  EXPECT_FALSE(popup->isOpen());
  EXPECT_FALSE(wallet().CanAffordGems(6, true));
  EXPECT_TRUE(popup->isOpen());
}

TEST_F(CurrenciesTest, ASnapshotShowsItsBalances) {
  // The stored value is text, and a balance absent from the snapshot, here the gems, shows as 0.
  EXPECT_EQ(CoinsController::GetCurrencySaveSummary(*ParseJson(R"({"PLAYER_COINS":{"value":"1200"}})")),
            "<sprite=0>1200   <sprite=1>0");
}

}  // namespace
}  // namespace sv
