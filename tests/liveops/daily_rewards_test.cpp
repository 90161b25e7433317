/*
 * Checks the daily rewards first as a plain schedule, which needs no launched game, and then
 * through the popup and the hub button. The popup tests put the number of claimed days and the
 * time of the last claim into Prefs, and the popup works out from these which day is due and which
 * page to show. A tap pays the due day and writes both keys, which closes the window until enough
 * time has passed. The last test holds the authored list to rules that the other tests take for
 * granted.
 */
#include <set>

#include "economy/coins_controller.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/rewards/items_obtained_popup.h"
#include "economy/rewards/rewards_controller.h"
#include "engine/text/label.h"
#include "gamedata/backend/time_controller.h"
#include "garage/model/inventory.h"
#include "liveops/daily/daily_popup.h"
#include "liveops/daily/daily_reward_button.h"
#include "liveops/daily/daily_reward_display.h"
#include "liveops/daily/daily_rewards_list.h"
#include "map/saga_map_screen.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/levels/simple_level_set.h"
#include "support/game_test.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

// The time between two claims in seconds, 23.5 hours. The authored list is checked against the
// same number in the last test, so the two must change together.
constexpr int WINDOW = 84600;

DailyReward Coins(int coins) { return {.coinReward = coins}; }

/// Days 1 to 7 pay 1 to 7 coins, and the three repeating days 100, 200 and 300.
DailyRewardsList Schedule() {
  DailyRewardsList list;
  for (int i = 1; i <= 7; ++i) list.oneTimeRewards.push_back(Coins(i));
  for (int i = 1; i <= 3; ++i) list.repeatingRewards.push_back(Coins(100 * i));
  return list;
}

TEST(DailyRewardsListTest, TheOneTimeDaysComeOnceAndTheRepeatingOnesCycle) {
  const DailyRewardsList list = Schedule();
  // Past day 7 the reward is entry (day - 8) % 3 of the repeating ones. Day 10 gives 2 and so 300,
  // day 11 gives 0 and starts over at 100, and day 1000 gives 992 % 3 = 2, again 300.
  const std::pair<int, int> days[] = {{1, 1},    {7, 7},    {8, 100},
                                      {10, 300}, {11, 100}, {1000, 100 * ((1000 - 8) % 3 + 1)}};
  for (const auto& [day, coins] : days) EXPECT_EQ(list.GetReward(day)->coinReward, coins) << day;

  const auto coinsOf = [](const std::vector<const DailyReward*>& rewards) {
    std::vector<int> coins;
    for (const DailyReward* reward : rewards) coins.push_back(reward->coinReward);
    return coins;
  };
  EXPECT_EQ(coinsOf(list.GetDailyRewards(1, 7)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  // This page crosses from one kind to the other: days 6 and 7 are the last one-time days, and
  // days 8 to 12 begin the cycle at its first entry.
  EXPECT_EQ(coinsOf(list.GetDailyRewards(6, 7)), (std::vector<int>{6, 7, 100, 200, 300, 100, 200}));
  EXPECT_EQ(coinsOf(list.GetDailyRewards(8, 7)), (std::vector<int>{100, 200, 300, 100, 200, 300, 100}));

  // Without repeating days nothing follows the one-time ones, where a division by their count would crash.
  DailyRewardsList oneWeek;
  oneWeek.oneTimeRewards = list.oneTimeRewards;
  EXPECT_EQ(oneWeek.GetReward(8), nullptr);
  EXPECT_EQ(oneWeek.GetDailyRewards(8, 7).size(), 0u);
  // Only days 5, 6 and 7 exist here, so the result is shorter than asked for and is not filled up
  // with null entries.
  EXPECT_EQ(oneWeek.GetDailyRewards(5, 7).size(), 3u);
}

class DailyPopupTest : public GameTest {
 protected:
  static DailyPopup& popup() { return *PopupController::instance()->dailyPopup(); }
  static int Now() { return TimeController::GetAnyEpochTime(); }
  static int Coins() { return CoinsController::instance()->coins().Get(); }
  // Daily coins are scaled by the first spawn of the last unlocked level, so the tests compute
  // their expected amounts from the same level and not from fixed numbers.
  static float Multiplier() {
    return LevelController::instance()->GetLastUnlockedGameLevel().firstSpawn().coinMultiplier;
  }

  /// `claimed` days, the last of them `ago` seconds ago.
  void LaunchClaimed(int claimed, int ago) {
    LaunchGame();
    // Both keys are written after the launch, because the claim time is counted back from the
    // game's clock, and before Show, so that the popup opens on them.
    Prefs::SetInt(RewardsController::DAILY_REWARD_DAY_CLAIMED_KEY, claimed);
    Prefs::SetInt(RewardsController::DAILY_REWARD_LAST_CLAIM_KEY, Now() - ago);
  }

  void Show() {
    popup().Show();
    // Taps during CANT_INTERACT_TIME do not count, so a test that tapped sooner would see no
    // claim.
    RunSeconds(DailyPopup::CANT_INTERACT_TIME + 0.1);
  }

  static const DailyRewardsList& list() { return *RewardsController::instance()->dailyRewards(); }

  static std::vector<bool> Today() {
    std::vector<bool> rows;
    for (Node* day : popup().node().Find("Panel/Content/Days")->children())
      rows.push_back(day->Find("Today")->activeSelf());
    return rows;
  }
};

TEST_F(DailyPopupTest, ATapPaysTodaysRewardOnceHoweverFastAndTheCountdownRunsForTheWindow) {
  LaunchGame();
  Show();
  EXPECT_FALSE(popup().isClaimed());
  EXPECT_EQ(popup().pageStart(), 1);
  EXPECT_EQ(Today()[0], true);
  const int before = Coins();
  const int day1 = list().GetReward(1)->coinReward;
  ASSERT_GT(day1, 0);

  // Two taps fall in the same frame and a third comes after a frame has run, so the claim must be
  // closed at once and must stay closed later. The balance below allows for exactly one payment.
  popup().TapAnywhereAction();
  popup().TapAnywhereAction();
  RunFrames();
  popup().TapAnywhereAction();
  EXPECT_EQ(Coins(), before + RoundToInt(Multiplier() * day1));
  EXPECT_EQ(Prefs::GetInt(RewardsController::DAILY_REWARD_DAY_CLAIMED_KEY), 1);
  EXPECT_EQ(Prefs::GetInt(RewardsController::DAILY_REWARD_LAST_CLAIM_KEY), Now());

  ItemsObtainedPopup& obtained = *PopupController::instance()->itemsObtainedPopup();
  EXPECT_TRUE(obtained.isOpen());
  obtained.Hide();
  RunSeconds(1);
  EXPECT_TRUE(popup().isClaimed());
  EXPECT_EQ(Today()[0], true);
  EXPECT_TRUE(popup().node().Find("Panel/Content/Days/Day1/Claimed")->activeSelf());
  EXPECT_EQ(Coins(), before + RoundToInt(Multiplier() * day1));
}

TEST_F(DailyPopupTest, TheHubButtonMarksADueRewardAndNotesItsReportOncePerWindow) {
  // Two days are claimed and the window ended 10 seconds ago, so the third day is due.
  LaunchClaimed(2, WINDOW + 10);
  Node& node =
      *UIController::instance()->screenSagaMap<SagaMapScreen>()->node().Find("Content/SideButtons/DailyReward");
  DailyRewardButton& button = node.RequireComponent<DailyRewardButton>();
  const auto badge = [&] { return node.Find("Badge")->activeSelf(); };
  const auto reported = [] { return Prefs::GetInt(RewardsController::DAILY_REWARD_CLAIMABLE_KEY); };
  button.CheckState();
  EXPECT_TRUE(badge());
  EXPECT_EQ(reported(), 1);

  Show();
  popup().TapAnywhereAction();
  // The claim itself clears the note, so the next due reward can be noted again. Checking the
  // button while nothing is due leaves it at 0.
  EXPECT_EQ(reported(), 0);
  button.CheckState();
  EXPECT_FALSE(badge());
  EXPECT_EQ(reported(), 0);

  Prefs::SetInt(RewardsController::DAILY_REWARD_LAST_CLAIM_KEY, Now() - WINDOW - 1);
  button.CheckState();
  EXPECT_TRUE(badge());
  EXPECT_EQ(reported(), 1);
}

TEST_F(DailyPopupTest, TheWindowOpensOneSecondAfterItsEnd) {
  LaunchClaimed(3, 0);
  Show();
  const int last = Prefs::GetInt(RewardsController::DAILY_REWARD_LAST_CLAIM_KEY);
  // The time is passed in, so both sides of the limit can be tested to the second. At exactly last
  // + WINDOW the day still counts as claimed and nothing is offered, and one second later day 4 is
  // due.
  popup().UpdateRewards(last + WINDOW);
  EXPECT_TRUE(popup().isClaimed());
  EXPECT_EQ(popup().rewardToClaim(), nullptr);
  popup().UpdateRewards(last + WINDOW + 1);
  EXPECT_FALSE(popup().isClaimed());
  EXPECT_EQ(popup().rewardToClaim(), list().GetReward(4));
}

TEST_F(DailyPopupTest, TheEighthDayTurnsThePage) {
  struct Case {
    int ago;
    int pageStart;
    int todayRow;
  };
  // Seven days are claimed in both cases. Once the window is over, today is day 8, the first row
  // of the page that starts at 8. Ten seconds after the claim, today is still day 7, the last row
  // (6) of the page that starts at 1.
  for (const Case& c : {Case{WINDOW + 10, 8, 0}, Case{10, 1, 6}}) {
    SCOPED_TRACE(c.ago);
    LaunchClaimed(7, c.ago);
    Show();
    EXPECT_EQ(popup().pageStart(), c.pageStart);
    std::vector<bool> today(7, false);
    today[c.todayRow] = true;
    EXPECT_EQ(Today(), today);
    EXPECT_EQ(popup().node().Find("Panel/Content/Days/Day1/Day")->RequireComponent<Label>().text(),
              c.pageStart == 8 ? "DAY 8" : "DAY 1");
  }
}

TEST_F(DailyPopupTest, ADayWithAWeaponAndCoinsShowsTheWeaponAndPaysBoth) {
  LaunchGame();
  auto& days = RewardsController::instance()->dailyRewards()->oneTimeRewards;
  // The list edited here belongs to the running controller, so the authored day is kept and goes
  // back after the tap, once the reward has been paid.
  const DailyReward saved = days[0];
  days[0] = {.weapon = WeaponController::GetWeapon(WeaponType::Laser), .weaponLevel = 3, .coinReward = 10};
  const size_t weapons = Inventory::activeInventory().weapons().size();
  const int before = Coins();
  Show();
  Node& day = *popup().node().Find("Panel/Content/Days/Day1");
  EXPECT_TRUE(day.Find("Weapon")->activeSelf());
  // A row shows one kind of reward only, and the weapon goes before the coins. The hidden coins
  // are still paid, as the balance at the end shows.
  EXPECT_FALSE(day.Find("Coins")->activeSelf());
  popup().TapAnywhereAction();
  days[0] = saved;
  EXPECT_EQ(Inventory::activeInventory().weapons().size(), weapons + 1);
  EXPECT_EQ(Inventory::activeInventory().weapons().back()->level(), 3);
  EXPECT_EQ(Coins(), before + RoundToInt(Multiplier() * 10));
}

/// The days as authored: a page of seven, seven days of each kind, one kind a day, nothing that is never paid, and
/// cosmetics that come from nowhere else.
TEST_F(DailyPopupTest, TheAuthoredDaysFillAPageAndPayWhatTheyShow) {
  LaunchGame();
  EXPECT_EQ(popup().numDays(), 7);
  EXPECT_EQ(list().oneTimeRewards.size(), 7u);
  EXPECT_EQ(list().repeatingRewards.size(), 7u);
  EXPECT_EQ(list().secondsBetweenClaims, WINDOW);
  // Gathers the ids of all cosmetics that the main levels give, with and without the pass, so that
  // a daily cosmetic found among them fails below.
  std::set<std::string> checkpointCosmetics;
  for (const GameLevel& level : LevelController::instance()->mainLevelSet().levels) {
    for (const auto* rewards : {&level.mainRewards, &level.battlePassRewards}) {
      for (const CheckpointReward& reward : *rewards) {
        for (const CosmeticReward& gift : reward.cosmeticRewards) checkpointCosmetics.insert(gift.id);
      }
    }
  }
  int cosmetics = 0;
  for (const auto* days : {&list().oneTimeRewards, &list().repeatingRewards}) {
    for (const DailyReward& day : *days) {
      // Each condition adds 0 or 1, so a day with both a weapon and coins would give 2 and an
      // empty day 0. Both fail.
      const int kinds = (day.weapon != nullptr) + !day.cosmetic.id.empty() + (day.coinReward > 0) + (day.gemReward > 0);
      EXPECT_EQ(kinds, 1);
      EXPECT_EQ(day.machine, nullptr);
      EXPECT_EQ(day.numWeaponShards, 0);
      EXPECT_EQ(day.bonusCoinReward, 0);
      if (day.cosmetic.id.empty()) continue;
      ++cosmetics;
      EXPECT_TRUE(CosmeticLoader::instance()->IsValidID(day.cosmetic.type, day.cosmetic.id)) << day.cosmetic.id;
      EXPECT_FALSE(checkpointCosmetics.contains(day.cosmetic.id)) << day.cosmetic.id;
      for (const char* ad : {"astronaut", "petals"}) EXPECT_NE(day.cosmetic.id, ad);
    }
  }
  // Without any cosmetic day the checks on cosmetics above would be skipped and pass unnoticed.
  EXPECT_GE(cosmetics, 1);
  EXPECT_FALSE(Logged("[CosmeticLoader] Invalid ID"));
}

}  // namespace
}  // namespace sv
