/*
 * Checks what follows a run: the results screen, its coin doubler, tips, progress bar and
 * next-weapon panel, and the chest that pays out. No level is played; EndRun puts coins and
 * reached checkpoints in place and moves the game state to its ending, after which the screen is
 * driven directly. Most tests seed saved values through LaunchGame, act, and then read purses,
 * inventories and saved keys. The rule behind much of it is that a reward is paid once, however
 * often the player taps, closes or relaunches.
 */
#include "core/controllers/state_controller.h"
#include "economy/chest/run_chest_popup.h"
#include "economy/coins_controller.h"
#include "economy/energy/energy_controller.h"
#include "economy/energy/energy_tracker.h"
#include "engine/content/content.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "garage/model/inventory.h"
#include "liveops/events/event_info.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/levels/simple_level_set.h"
#include "run/results/results_progress_bar.h"
#include "run/results/results_screen.h"
#include "run/results/results_screen_transition.h"
#include "support/game_test.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"

namespace sv {
namespace {

using State = StateController::State;

/// The results of a run of level 1, ended by hand on the hub's scene.
class ResultsTest : public GameTest {
 protected:
  static ResultsScreen& results() { return *UIController::instance()->screenResult(); }
  static ResultsScreenTransition& show() { return results().node().RequireComponent<ResultsScreenTransition>(); }
  static LevelController& levels() { return *LevelController::instance(); }
  static RunChestPopup& chest() { return *PopupController::instance()->runChestPopup(); }

  // The order matters: the run has to be going while coins and checkpoints are added, and the
  // ending state comes last so that whatever reacts to it finds them there. Set event mode before
  // calling this, because it picks the list the checkpoints join.
  void EndRun(State ending, int coins, std::vector<int> checkpoints) {
    StateController::instance()->SetGameState(State::GameRunning);
    CoinsController::instance()->AddRewardCoins(coins, CoinsController::RewardCoinSource::Combo);
    for (int checkpoint : checkpoints) {
      if (StateController::isEventMode()) {
        levels().progress().unclaimedEventLevelRewards.push_back(checkpoint);
      } else {
        // Campaign rewards are stored as level and checkpoint, so checkpoint 0 becomes {1, 0}. An
        // event's list holds the bare checkpoint number.
        levels().progress().unclaimedLevelRewards.push_back({1, checkpoint});
      }
    }
    StateController::instance()->SetGameState(ending);
  }

  static std::string Text(std::string_view path) {
    return results().node().Find(path)->RequireComponent<Label>().text();
  }
};

// One setting of the interval, with the answer expected on each results screen in turn, the first
// at index 0.
struct DoublerCase {
  int interval;
  std::vector<bool> shown;
};

class DoublerTest : public ResultsTest, public testing::WithParamInterface<DoublerCase> {};

TEST_P(DoublerTest, IsOfferedOnEveryIntervalOfGatedScreensAndRaisedAfterOffersWithoutAClaim) {
  const auto& [interval, shown] = GetParam();
  // The overrides go in before the launch, so the game starts with them already in force.
  Content::Override("CoinDoublerShowInterval", "value", std::to_string(interval));
  Content::Override("CoinDoublerForceMultiplierCount", "value", "2");
  // Level 2 has to be unlocked for the doubler to take part at all; with level 1 alone the screens
  // are not even counted.
  LaunchGame({{"UNLOCKED_LEVELS", std::string("[1,2]")}});
  Node& offer = *results().node().Find("Content/Buttons/Doubler");
  int offers = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    results().OnShowAnimationStart();
    EXPECT_EQ(offer.activeSelf(), shown[i]) << "screen " << i;
    if (!shown[i]) continue;
    // Offers counts those already made without a claim. With the force count at 2, the first two
    // offers are worth 2 and the third is worth 3. For an interval of 3 that third offer is screen
    // 6.
    EXPECT_EQ(results().coinDoublerMultiplier, offers >= 2 ? 3 : 2) << "screen " << i;
    ++offers;
  }
}

// An interval of 3 offers on screens 0, 3 and 6. Zero offers on the first screen and not again,
// and -1 offers on every screen.
INSTANTIATE_TEST_SUITE_P(Intervals, DoublerTest,
                         testing::Values(DoublerCase{3, {true, false, false, true, false, false, true}},
                                         DoublerCase{0, {true, false, false}}, DoublerCase{-1, {true, true, true}}));

TEST_F(ResultsTest, ScreensBelowTheDoublersLevelNeitherOfferNorCount) {
  LaunchGame({{"UNLOCKED_LEVELS", std::string("[1]")}});
  results().OnShowAnimationStart();
  EXPECT_FALSE(results().node().Find("Content/Buttons/Doubler")->activeSelf());
  EXPECT_FALSE(Prefs::HasKey("COIN_DOUBLER_SHOW_ATTEMPTS"));
}

TEST_F(ResultsTest, AClaimedDoublerPaysOnceAndStartsTheCountAgain) {
  // The purse starts empty so that the balance afterwards is exactly what the doubler paid. A
  // saved count of 5 gives the claim something to clear.
  LaunchGame({{"UNLOCKED_LEVELS", std::string("[1,2]")}, {"PLAYER_COINS", 0}, {"COIN_DOUBLER_SHOW_COUNT", 5}});
  EndRun(State::GameOver, 500, {});
  results().OnShowAnimationStart();
  const int multiplier = results().coinDoublerMultiplier;
  const int earned = CoinsController::instance()->GetSessionEarnedCoins(true, true);
  for (int tap = 0; tap < 3; ++tap) results().TryCoinDoubler();
  // The doubler pays the extra share alone, since the run's own coins come from the chest.
  // Earnings of 500 at a multiplier of 3 would add 1000, and the second and third taps add
  // nothing.
  EXPECT_EQ(CoinsController::instance()->coins().Get(), earned * (multiplier - 1));
  EXPECT_FALSE(Prefs::HasKey("COIN_DOUBLER_SHOW_COUNT"));
  EXPECT_EQ(Prefs::GetInt("FREE_COIN_DOUBLER"), 1);
}

TEST_F(ResultsTest, ATipKindWithoutTipsShowsAGenericOneAndNoneHidesThem) {
  LaunchGame();
  const auto activeTips = [] {
    int count = 0;
    // A bool adds 0 or 1, so the sum is the number of tips whose own flag is on, whether or not
    // their parent is shown.
    for (Node* tip : results().node().Find("Content/Panel/Tips")->children()) count += tip->activeSelf();
    return count;
  };
  results().SetTips(ResultsTip::Zombie);
  EXPECT_EQ(activeTips(), 1);
  results().SetTips(ResultsTip::None);
  EXPECT_FALSE(results().node().Find("Content/Panel/Tips")->activeSelf());
  // Switching the parent off leaves the children's own flags alone, so the tips are checked apart
  // from it. One left on would reappear with the next tip.
  EXPECT_EQ(activeTips(), 0);
}

TEST_F(ResultsTest, TheShowEndsWithinItsTimeAndOpensTheChestThatPaysOnce) {
  LaunchGame({{"PLAYER_COINS", 0}});
  EndRun(State::GameOver, 300, {0, 1});
  // The opening animation has to finish before another screen is asked for. The limit of 300
  // frames lets a stuck animation fail the test instead of hanging it.
  for (int frame = 0; UIController::instance()->isAnimating() && frame < 300; ++frame) RunFrames();
  // The bar is given the old progress, the new progress and the level's whole length before the
  // screen is shown, because the show plays from these.
  show().SetProgress(0, 1.5f, levels().selectedGameLevel->totalProgress());
  UIController::instance()->SetActiveScreen(ScreenType::Result);
  RunSeconds(9);
  ASSERT_TRUE(results().hasShownRunChest());
  EXPECT_TRUE(chest().isOpen());
  EXPECT_TRUE(levels().progress().unclaimedLevelRewards.empty()) << "claimed as the chest opened";
  const int paid = CoinsController::instance()->coins().Get();
  // The run's 300 coins are the least that can arrive; the two checkpoints may add more.
  EXPECT_GE(paid, 300);
  EXPECT_FALSE(results().OpenRunChest()) << "one chest a run";
  EXPECT_EQ(Text("Content/Panel/Rows/Collected/Label"),
            "Coins collected <sprite=0> <color=#71FF41>" +
                std::to_string(CoinsController::instance()->GetCoinsCollected()) + "</color>");

  RunSeconds(3);
  chest().Hide();
  // The second Hide stands for a double tap on the way out. The balance read while the chest was
  // open must still hold after both.
  chest().Hide();
  RunSeconds(1);
  EXPECT_FALSE(chest().isOpen());
  EXPECT_EQ(CoinsController::instance()->coins().Get(), paid);
}

TEST_F(ResultsTest, AChestIsOpenedOnlyWithSomethingToGiveAndOpensItselfWhenNoEnergyIsWanted) {
  // Both standing rewards are set to nothing, so a chest with no run behind it is truly empty and
  // must refuse to open.
  Content::Override("MinLevelCoinReward", "value", "0");
  Content::Override("DistanceReward", "value", "0");
  LaunchGame({{"MAIN_ENERGY", 3}});
  EXPECT_FALSE(results().OpenRunChest()) << "no coins and no checkpoint";

  LaunchGame();
  EndRun(State::GameOver, 50, {});
  EXPECT_TRUE(results().OpenRunChest());
  RunSeconds(1);
  EXPECT_EQ(chest().reward().coinReward, CoinsController::instance()->GetSessionEarnedCoins(true, true));
  EXPECT_FALSE(chest().node().Find("Panel/Close")->activeSelf()) << "no key is asked for";
}

TEST_F(ResultsTest, AnEventChestPaysIntoTheEventAndEachCheckpointOnceAnEvent) {
  // The 100 coins mark the main purse: they must be untouched when the event's chest has paid.
  LaunchGame({{"PLAYER_COINS", 100}});
  SettleEvents();
  // Kept as saved text, so the comparison at the end catches any change to the main inventory, not
  // just the new weapon.
  const std::string mainInventory = Prefs::GetString("INVENTORY");
  Inventory::InitializeEventInventory("", {});
  EventInfo event;
  event.startingEnergy = 3;
  event.maxEnergy = 5;
  // The event's inventory, energy and purse are all set up before event mode is switched on, so
  // nothing that follows the mode meets them half made.
  EnergyController::instance()->InitializeEventEnergy(event);
  CoinsController::instance()->eventCoins().Set(0);
  StateController::SetEventMode(true);
  // Level 1's first checkpoint gives a weapon, and stands in for the event level's.
  levels().selectedGameLevel = &levels().mainLevelSet().levels[0];
  // This comes after the mode switch so that checkpoints 0 and 1 join the event's unclaimed list.
  EndRun(State::GameOver, 200, {0, 1});
  ASSERT_TRUE(results().OpenRunChest());
  RunSeconds(4);

  EXPECT_GT(CoinsController::instance()->eventCoins().Get(), 200);
  EXPECT_EQ(CoinsController::instance()->coins().Get(), 100);
  EXPECT_TRUE(Inventory::eventInventory()->OwnsWeaponOfType(WeaponType::Spikes, false));
  EXPECT_FALSE(Inventory::mainInventory().OwnsWeaponOfType(WeaponType::Spikes, false));
  EXPECT_EQ(Prefs::GetString("INVENTORY"), mainInventory);
  EXPECT_EQ(Prefs::GetString("CLAIMED_EVENT_LEVEL_REWARDS"), "[0,1]");
  // Both a missing key and an empty list mean that no campaign reward was claimed.
  EXPECT_FALSE(Prefs::HasKey("CLAIMED_LEVEL_REWARDS") && Prefs::GetString("CLAIMED_LEVEL_REWARDS") != "[]");

  // The next launch knows them, and a new event forgets them.
  LaunchGame();
  EXPECT_TRUE(levels().progress().IsEventRewardClaimed(1));
  // Checkpoint 1 is claimed already and 2 is new. The saved list grows from [0,1] to [0,1,2], so a
  // repeat is not written twice.
  levels().progress().unclaimedEventLevelRewards = {1, 2};
  levels().progress().SetUnclaimedEventRewardsClaimed();
  EXPECT_EQ(Prefs::GetString("CLAIMED_EVENT_LEVEL_REWARDS"), "[0,1,2]");
  // Clearing has to reach both the progress in memory and the saved key, or the old claims would
  // come back at the next launch.
  LevelController::ClearEventLevelRewards();
  EXPECT_FALSE(levels().progress().IsEventRewardClaimed(0));
  EXPECT_FALSE(Prefs::HasKey("CLAIMED_EVENT_LEVEL_REWARDS"));
}

TEST_F(ResultsTest, ABarOfManyChestsGrowsByAGapForEachPastNine) {
  LaunchGame();
  ResultsProgressBar& bar = *results().node().GetComponentInChildren<ResultsProgressBar>(Include::Inactive);
  results().node().SetActive(true);
  const RectTransform& root = *RectTransform::Of(*bar.node().Find("View/Root"));
  // The width before Initialize is the baseline. The level as it stands has few enough chests to
  // leave it unchanged.
  const float width = root.sizeDelta().x;
  bar.Initialize(0, 0.5f, 1);
  EXPECT_EQ(root.sizeDelta().x, width) << levels().selectedGameLevel->totalProgress() << " chests";
  EXPECT_EQ(bar.numChests(), static_cast<int>(levels().selectedGameLevel->totalProgress()));

  GameLevel& level = const_cast<GameLevel&>(*levels().selectedGameLevel);
  // The level is lengthened in place by repeating its last spawn, so it needs at least one to
  // copy.
  level.spawns.resize(12, level.spawns.back());
  bar.Initialize(0, 0.5f, 1);
  if (bar.numChests() > ResultsProgressBar::CAP_SOFT_NUM_CHEST) {
    // Twelve chests, for example, are 3 past nine and make the root wider by three gaps.
    EXPECT_EQ(root.sizeDelta().x, width + (bar.numChests() - 9) * ResultsProgressBar::CHEST_GAP_WIDTH);
  }
  bar.SetProgress(0.5f);
  bar.SnapToTargetValue();
  // The bar has been initialized twice by now. Equal counts show that the first round's chests
  // were not left beside the second's.
  EXPECT_EQ(bar.checkpointChests.size(), static_cast<size_t>(bar.numChests()));
}

TEST_F(ResultsTest, TheNextWeaponPanelCountsTheLevelsLeftOnlyAtTheFrontOfTheCampaign) {
  LaunchGame({{"UNLOCKED_LEVELS", std::string("[1,2]")}, {"COMPLETED_LEVELS", std::string("[1]")}});
  NextWeaponUnlock& panel = *results().node().GetComponentInChildren<NextWeaponUnlock>(Include::Inactive);
  // Taken into a local before the relaunch below, which still uses this list to work out the
  // expected caption.
  const auto weaponLevels = levels().mainLevelSet().GetNewWeaponLevels();
  levels().selectedLevelNumber = 2;
  panel.Show();
  EXPECT_FALSE(panel.node().activeSelf()) << "level 2 is not completed yet";

  LaunchGame({{"UNLOCKED_LEVELS", std::string("[1,2]")}, {"COMPLETED_LEVELS", std::string("[1,2]")}});
  NextWeaponUnlock& front = *results().node().GetComponentInChildren<NextWeaponUnlock>(Include::Inactive);
  levels().selectedLevelNumber = 2;
  front.Show();
  // Takes the first entry beyond level 2, the last one completed. Without such an entry the panel
  // has nothing to announce and must stay off.
  const auto next = std::ranges::find_if(weaponLevels, [](const auto& entry) { return entry.levelNumber > 2; });
  ASSERT_EQ(front.node().activeSelf(), next != weaponLevels.end());
  if (next == weaponLevels.end()) return;
  // Level 3 is the next to be played, so the count starts there. A weapon on level 5 leaves 2 and
  // reads "in 2 levels", one on level 4 leaves 1 and reads "next level", and one on level 3 leaves
  // 0 and is being unlocked now.
  const int remaining = next->levelNumber - 3;
  const std::string text = front.node().Find("Caption")->RequireComponent<Label>().text();
  if (remaining > 1) EXPECT_EQ(text, "New Weapon in " + std::to_string(remaining) + " levels");
  if (remaining == 1) EXPECT_EQ(text, "New Weapon next level");
  if (remaining <= 0) EXPECT_EQ(text, "Unlocking New Weapon");

  SVLocalization::SetLanguage("Arabic");
  front.Show();
  EXPECT_EQ(front.node().Find("Caption")->RequireComponent<Label>().text(), text) << "the panel is English throughout";
}

TEST_F(ResultsTest, CompletingTheShowAtOnceReportsOnceAndSnapsTheBar) {
  LaunchGame();
  EndRun(State::GameOver, 200, {});
  show().SetProgress(0, 2, levels().selectedGameLevel->totalProgress());
  results().node().SetActive(true);
  int reports = 0;
  show().PlayShowAnimation([&] { ++reports; });
  // Two frames in, the show has begun but is far from over, so completing it really cuts it short.
  RunFrames(2);
  show().CompleteTransition();
  show().CompleteTransition();
  // Waiting on gives any step of the cut animation time to report again; the count must still be
  // 1. The goal row must hold its final number, not one caught in the middle of counting up.
  RunSeconds(2);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(Text("Content/Panel/Rows/Goal/Label"),
            std::to_string(CoinsController::instance()->GetLevelCompletionBonuses()));
}

}  // namespace
}  // namespace sv
