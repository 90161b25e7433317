/*
 * Tests the missions popup and the hub button that opens it, by preparing a save, launching to the
 * hub and reading labels, badges and active flags from the node tree. Claims go through the row
 * components, as a tap would reach them, and are checked against the coin and gem balances and the
 * tracker. The daily tab and the chains tab share the popup, so many checks concern which list is
 * visible and what the other one signals. Popup changes need time or frames to settle, which the
 * Open and ShowDaily helpers take care of.
 */
#include "liveops/missions/ui/missions_popup.h"

#include "core/json.h"
#include "economy/coins_controller.h"
#include "engine/content/content.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "liveops/mission_entry.h"
#include "liveops/missions/mission.h"
#include "liveops/missions/mission_tracker.h"
#include "liveops/missions/ui/continuous_mission_display.h"
#include "liveops/missions/ui/daily_mission_display.h"
#include "liveops/missions/ui/daily_mission_master_reward_button.h"
#include "liveops/missions/ui/daily_missions_list.h"
#include "liveops/missions/ui/missions_button.h"
#include "map/saga_map_screen.h"
#include "support/game_test.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"

namespace sv {
namespace {

using enum MissionType;

class MissionsPopupTest : public GameTest {
 protected:
  static MissionTracker& tracker() { return *MissionTracker::instance(); }
  static MissionsPopup& popup() { return *PopupController::instance()->missionsPopup(); }
  // Finds inactive nodes as well, which the checks for hidden parts rely on. A wrong path isn't
  // caught, since the pointer is dereferenced directly.
  static Node& Part(std::string_view path) { return *popup().node().Find(path); }
  static std::string Text(std::string_view path) { return Part(path).GetComponent<Label>()->text(); }
  static int Coins() { return CoinsController::instance()->coins().Get(); }
  static int Gems() { return CoinsController::instance()->gems().Get(); }

  /// On the hub, with three levels unlocked and so the day's missions drawn.
  void LaunchWith(Prefs::Values save) {
    // emplace leaves an existing key as it is, so a test can pass its own value for these and the
    // defaults fill in the rest. The day stamp keeps given dailies from being redrawn.
    save.emplace("UNLOCKED_LEVELS", "[1,2,3]");
    save.emplace("COMPLETED_LEVELS", "[1,2]");
    save.emplace("MISSIONS_DAY", static_cast<int>(START_TIME));
    LaunchGame(save);
    RunSeconds(1);
  }

  // Waits for the popup to finish opening. It shows the chains at first, so tests of the dailies
  // call ShowDaily afterwards.
  void Open() {
    popup().Show({});
    RunSeconds(0.5);
  }
  void ShowDaily() {
    popup().ShowDailyMissions();
    RunFrames(2);
  }

  // Slots count from 0 as in the tracker, but the nodes are named from 1: slot 0 is Mission1.
  static DailyMissionDisplay& DailyRow(int slot) {
    return *Part(fmt::format("Panel/Content/Lists/Daily/Mission{}", slot + 1)).GetComponent<DailyMissionDisplay>();
  }
  static std::string DailyAction(int slot) {
    return Text(fmt::format("Panel/Content/Lists/Daily/Mission{}/Action/Face/Label", slot + 1));
  }
  // Row nodes are numbered from 1 too, so the chain at index 0 is drawn by Chain1.
  static std::string ChainPath(int index) {
    return fmt::format("Panel/Content/Lists/Continuous/Viewport/Content/Chain{}", index + 1);
  }
  static ContinuousMissionDisplay& ChainRow(int index) {
    return *Part(ChainPath(index)).GetComponent<ContinuousMissionDisplay>();
  }
  static bool IsChainClaimable(int index) {
    return Part(ChainPath(index) + "/Action").GetComponent<Button>()->interactable();
  }
  static DailyMissionMasterRewardButton& Master() {
    return *Part("Panel/Content/Lists/Daily/Footer/Master/Claim").GetComponent<DailyMissionMasterRewardButton>();
  }
  // Gives a chain's position in the tracker, which is also its row, so tests don't depend on the
  // order of the chains. A type that isn't there yields the list's size, which is the index of the
  // first spare row.
  static int IndexOf(MissionType type) {
    const auto& chains = tracker().continuousMissions();
    return static_cast<int>(std::ranges::find(chains, type, &Mission::missionType) - chains.begin());
  }
};

TEST_F(MissionsPopupTest, TheDailyTabStaysHiddenUntilTheDayHasMissions) {
  // A tab that opened by its level alone would show a day that has not been drawn.
  Content::Override("UI/Popups/MissionsPopup", "MissionsPopup.dailyMissionsUnlock", "{asset: IntVariable, value: 1}");
  LaunchGame({{"UNLOCKED_LEVELS", "[1]"}});
  RunSeconds(1);
  ASSERT_TRUE(tracker().dailyMissions().empty());
  Open();
  EXPECT_FALSE(Part("Panel/Content/Header/Tabs").activeSelf());
  EXPECT_TRUE(Part("Panel/Content/Header/Titles/Continuous").activeSelf());
  EXPECT_FALSE(Part("Panel/Content/Header/Titles/Daily").activeSelf());
  // Asking for the dailies directly must be refused as well: the chains stay active although the
  // tab is merely hidden.
  ShowDaily();
  EXPECT_TRUE(popup().isContinuousMissionsActive());
  EXPECT_TRUE(Part("Panel/Content/Lists/Continuous").activeSelf());
  EXPECT_FALSE(Part("Panel/Content/Lists/Daily").activeSelf());
}

TEST_F(MissionsPopupTest, TheChainsOpenNoLaterThanTheDayAndBothByLevelFive) {
  // The popup opens on the chains, so a day alone under its own title would hide the list it shows.
  bool isLaunched = false;
  std::string unlocked = "1", completed;
  // Plays through the saves a new player would have. At level 1 one level is unlocked and none
  // completed; by level 3 the texts are "1,2,3" and "1,2".
  for (int level = 1; level <= 5; ++level) {
    Prefs::Set("UNLOCKED_LEVELS", "[" + unlocked + "]");
    Prefs::Set("COMPLETED_LEVELS", "[" + completed + "]");
    // The first pass has no running game to restart, so it launches, and later passes relaunch on
    // the changed save.
    isLaunched ? RelaunchGame() : LaunchGame();
    isLaunched = true;
    RunSeconds(1);
    Open();
    // The daily title can be active under a hidden parent, so both flags must hold before it
    // counts as a title on show.
    EXPECT_FALSE(Part("Panel/Content/Header/Titles").activeSelf() &&
                 Part("Panel/Content/Header/Titles/Daily").activeSelf())
        << level;
    completed += (level > 1 ? "," : "") + std::to_string(level);
    unlocked += "," + std::to_string(level + 1);
  }
  EXPECT_TRUE(Part("Panel/Content/Header/Tabs").activeSelf()) << "both tabs by level 5";
  EXPECT_TRUE(tracker().HasDailyChanges()) << "the day's missions are news by level 5";
}

TEST_F(MissionsPopupTest, ItOpensOnTheChainsAndMarksTheOtherTabsNews) {
  // Two dailies are achieved but unclaimed, while the "new" mark is cleared. The badge on the
  // daily tab therefore comes from the rewards waiting there.
  LaunchWith({{"MISSIONS", Json::array({MissionEntry(Jump, 25, 25), MissionEntry(KillZombie, 100, 100),
                                        MissionEntry(CompleteLevel, 0, 1)})
                               .dump()},
              {"MISSIONS_NEW", 0}});
  Open();
  EXPECT_TRUE(Part("Panel/Content/Header/Tabs").activeSelf());
  EXPECT_FALSE(Part("Panel/Content/Header/Titles").activeSelf());
  EXPECT_TRUE(Part("Panel/Content/Header/Tabs/Daily/Badge").activeSelf());
  EXPECT_FALSE(Part("Panel/Content/Header/Tabs/Continuous/Badge").activeSelf());
  EXPECT_LT(Part("Panel/Content/Header/Tabs/Daily").GetComponent<CanvasGroup>()->alpha(), 1);

  ShowDaily();
  // The badge disappears from the tab that is now open even though its two rewards are still
  // unclaimed.
  EXPECT_FALSE(Part("Panel/Content/Header/Tabs/Daily/Badge").activeSelf());
  EXPECT_EQ(Part("Panel/Content/Header/Tabs/Daily").GetComponent<CanvasGroup>()->alpha(), 1);
  EXPECT_TRUE(Part("Panel/Content/Lists/Daily").activeSelf());
  EXPECT_FALSE(Part("Panel/Content/Lists/Continuous").activeSelf());

  popup().Hide();
  RunSeconds(0.5);
  // The popup was closed on the daily tab, and opening it again must go back to the chains.
  Open();
  EXPECT_TRUE(popup().isContinuousMissionsActive());
}

TEST_F(MissionsPopupTest, ADailyRowPaysOnceAndAllThreeOpenTheMasterReward) {
  LaunchWith({{"MISSIONS", Json::array({MissionEntry(Jump, 25, 25), MissionEntry(KillZombie, 40, 100),
                                        MissionEntry(CompleteLevel, 1, 1)})
                               .dump()}});
  Open();
  ShowDaily();
  const int pay = tracker().GetDailyCoinReward();
  const std::string master = tracker().GetDailyMasterReward();
  // Takes the amount from the text after its first space, so the test follows the reward table
  // instead of repeating its numbers.
  const int masterCoins = std::stoi(master.substr(master.find(' ') + 1));
  EXPECT_EQ(DailyAction(0), fmt::format("<sprite=0> {}", pay));
  EXPECT_EQ(DailyAction(1), "60 to go");
  EXPECT_FALSE(tracker().areDailyMissionsNew()) << "seeing the day makes it old";

  const int coins = Coins();
  // Three claims but a single payment: the second finds the mission already claimed, and the third
  // finds it at 40 of 100.
  DailyRow(0).ClaimReward();
  DailyRow(0).ClaimReward();
  DailyRow(1).ClaimReward();
  EXPECT_EQ(Coins(), coins + pay);
  EXPECT_EQ(DailyAction(0), "Claimed");
  // Refused for now, because the zombie mission is still open.
  Master().ClaimReward();
  EXPECT_EQ(Coins(), coins + pay) << "two of three are achieved";
  // Kept for comparison, so the test checks that the look changes without fixing a particular
  // colour.
  const Color inactive = Part("Panel/Content/Lists/Daily/Footer/Master/Claim/Face").GetComponent<Image>()->color();

  // One kill and 59 more make the 60 that were missing, taking the count from 40 to 100.
  MissionTracker::NotifyTracker("KILLZOMBIE");
  for (int i = 0; i < 59; ++i) MissionTracker::NotifyTracker("KILLZOMBIE");
  // Leaves the daily tab and comes back, so that the button's face is read after the list has been
  // shown again.
  popup().ShowContinuousMissions();
  ShowDaily();
  EXPECT_NE(Part("Panel/Content/Lists/Daily/Footer/Master/Claim/Face").GetComponent<Image>()->color(), inactive);
  // The master reward asks for achieved missions and not claimed ones: the second and third rows
  // have not been paid out at this point. The repeated call must add nothing.
  Master().ClaimReward();
  Master().ClaimReward();
  EXPECT_EQ(Coins(), coins + pay + masterCoins);
  EXPECT_EQ(Text("Panel/Content/Lists/Daily/Footer/Master/Claim/Face/Label"), "Claimed");
}

TEST_F(MissionsPopupTest, TheResetOfferSwapsTheAchievedMissionsAndReopensTheMasterReward) {
  // One mission is claimed, one is at 3 of 100 and one is achieved but unclaimed, and the master
  // reward has already been taken. The reset replaces the first and third, since being achieved is
  // what counts, and keeps the progress of the second.
  LaunchWith({{"MISSIONS", Json::array({MissionEntry(Jump, 25, 25, 0, true), MissionEntry(KillZombie, 3, 100),
                                        MissionEntry(CompleteLevel, 1, 1)})
                               .dump()},
              {"MISSIONS_MASTER_REWARD_CLAIMED", 1}});
  Open();
  ShowDaily();
  EXPECT_TRUE(Part("Panel/Content/Lists/Daily/Footer/Reset").GetComponent<Button>()->interactable());
  Part("Panel/Content/Lists/Daily").GetComponent<DailyMissionsList>()->ResetMissions();
  RunFrames(2);
  EXPECT_EQ(tracker().dailyMissions()[1]->ToJSON(), MissionEntry(KillZombie, 3, 100));
  for (const int slot : {0, 2}) {
    EXPECT_FALSE(tracker().dailyMissions()[slot]->isAchieved());
    // The labels must show the new missions' remaining counts, which proves that the rows were
    // refreshed along with the tracker.
    EXPECT_EQ(DailyAction(slot), tracker().dailyMissions()[slot]->remaining());
  }
  EXPECT_FALSE(tracker().hasClaimedMasterReward());
  EXPECT_EQ(Text("Panel/Content/Lists/Daily/Footer/Master/Claim/Face/Label"), tracker().GetDailyMasterReward());
}

TEST_F(MissionsPopupTest, TheCountdownRunsToMidnightAndThenWaitsForTheNextLaunch) {
  LaunchWith({});
  Open();
  ShowDaily();
  // Drawn at noon, so not quite twelve hours are left.
  EXPECT_TRUE(Text("Panel/Content/Lists/Daily/Footer/Clock/Label").starts_with("New missions in 11:59:"));
  // Twelve hours and five seconds from about noon is just past midnight. The running game draws no
  // new missions then, and the label says when they will come.
  Time::SetWallClock(Time::wallClock() + 12 * 3600 + 5);
  RunFrames(2);
  EXPECT_EQ(Text("Panel/Content/Lists/Daily/Footer/Clock/Label"), "Resets on App Close");
}

TEST_F(MissionsPopupTest, EveryChainHasARowAndAClaimBringsUpItsNextStep) {
  // Jump is far beyond its first target and BeatLevel has its last step claimed. Chains that the
  // save leaves out start afresh, so they still need a row.
  LaunchWith({{"CONTINUOUS_MISSIONS",
               Json::array({MissionEntry(Jump, 45, 10), MissionEntry(BeatLevel, 10, 10, 4, true)}).dump()}});
  Open();
  for (int index = 0; index < static_cast<int>(tracker().continuousMissions().size()); ++index) {
    EXPECT_TRUE(Part(ChainPath(index)).activeSelf()) << index;
    EXPECT_EQ(Text(ChainPath(index) + "/Description"), tracker().continuousMissions()[index]->desciption());
  }

  const int jump = IndexOf(Jump);
  EXPECT_EQ(Text(ChainPath(jump) + "/Reward/Label"), "<sprite=1> 2");
  EXPECT_TRUE(IsChainClaimable(jump));
  const int gems = Gems();
  // The first claim pays 2 gems and brings up the step with target 40, which 45 jumps already
  // meet, so the second pays 3. The next target is 100, leaving 55 to go.
  ChainRow(jump).ClaimReward();
  ChainRow(jump).ClaimReward();
  EXPECT_EQ(Gems(), gems + 2 + 3) << "45 jumps already meet the next step's 40";
  EXPECT_EQ(Text(ChainPath(jump) + "/Description"), "Jump 100 times");
  EXPECT_EQ(Text(ChainPath(jump) + "/Progress"), "55 to go");
  EXPECT_FALSE(IsChainClaimable(jump));

  const int finished = IndexOf(BeatLevel);
  EXPECT_FALSE(IsChainClaimable(finished));
  EXPECT_EQ(Text(ChainPath(finished) + "/Done"), "COMPLETE");
  EXPECT_TRUE(Part(ChainPath(finished) + "/Done").activeSelf());
  // A finished chain shows "COMPLETE" in place of the action's label, so the two must not be
  // active together.
  EXPECT_FALSE(Part(ChainPath(finished) + "/Action/Face/Label").activeSelf());
  EXPECT_EQ(Text(ChainPath(finished) + "/Progress"), "Done");

  // Goes on from the first row without a chain until Find returns null, which is the loop's one
  // exit. It therefore works for whatever number of spare rows the layout has.
  for (int index = static_cast<int>(tracker().continuousMissions().size());; ++index) {
    Node* spare = popup().node().Find(ChainPath(index));
    if (!spare) break;
    EXPECT_FALSE(spare->activeSelf()) << "a row without a chain hides";
  }
}

TEST_F(MissionsPopupTest, TheHubButtonMarksWhatCanBeClaimedAndOpensThePopup) {
  // The dailies are at zero and not marked as new, so the badge has to come from the chains, where
  // Jump stands at 10 of 10.
  LaunchWith({{"MISSIONS", Json::array({MissionEntry(Jump, 0, 25), MissionEntry(KillZombie, 0, 100),
                                        MissionEntry(CompleteLevel, 0, 1)})
                               .dump()},
              {"MISSIONS_NEW", 0},
              {"CONTINUOUS_MISSIONS", Json::array({MissionEntry(Jump, 10, 10)}).dump()},
              {"LEVEL_PROGRESS", "[9,9,0.5,-1,-1,-1,-1,-1,-1,-1,-1]"},
              {"LEVELHUB_SIDEBUTTON_UNLOCKED_Missions", 1}});
  RunSeconds(3);
  Node& button = *UIController::instance()->screenSagaMap<SagaMapScreen>()->node().Find("Content/SideButtons/Missions");
  ASSERT_TRUE(button.activeSelf());
  EXPECT_TRUE(button.Find("Badge")->activeSelf());

  button.GetComponent<MissionsButton>()->OnClick();
  RunSeconds(0.5);
  ASSERT_TRUE(popup().isOpen());
  // Owned weapons may complete several steps of their chain.
  for (int claims = 0; claims < 20 && tracker().HasContinuousChanges(); ++claims) {
    for (int index = 0; index < static_cast<int>(tracker().continuousMissions().size()); ++index) {
      ChainRow(index).ClaimReward();
    }
  }
  // Separates a loop that ran out of rounds from a badge that failed to clear.
  ASSERT_FALSE(tracker().HasContinuousChanges());
  popup().Hide();
  RunSeconds(0.5);
  EXPECT_FALSE(button.Find("Badge")->activeSelf());
}

TEST_F(MissionsPopupTest, TheHubButtonsMarkerReadsTheMissionsOnceTheyHaveLoaded) {
  // The hub starts before the missions load, when none of them is known yet.
  const Json noNews = Json::array({MissionEntry(UnlockWeapons, 0, 0, 7, true)});
  const Json openDay =
      Json::array({MissionEntry(Jump, 0, 25), MissionEntry(KillZombie, 0, 100), MissionEntry(CompleteLevel, 0, 1)});
  const struct {
    const char* unlocked;
    Json chains;
    bool isMarked;
  } cases[] = {
      {"[1,2]", Json::array({MissionEntry(Jump, 12, 10)}), true},  // a step waits, and the day is still locked
      {"[1,2,3]", noNews, false},                                  // nothing is new and nothing can be claimed
  };
  bool isLaunched = false;
  for (const auto& scenario : cases) {
    // Both cases store the same dailies, none achieved and none marked as new, so the outcome
    // depends on the chains: Jump at 12 of 10 raises the badge, the claimed weapon chain doesn't.
    const Prefs::Values save = {{"UNLOCKED_LEVELS", scenario.unlocked},
                                {"COMPLETED_LEVELS", "[1,2]"},
                                {"LEVEL_PROGRESS", "[9,9,0.5,-1,-1,-1,-1,-1,-1,-1,-1]"},
                                {"LEVELHUB_SIDEBUTTON_UNLOCKED_Missions", 1},
                                {"CONTINUOUS_MISSIONS", scenario.chains.dump()},
                                {"MISSIONS", openDay.dump()},
                                {"MISSIONS_DAY", static_cast<int>(START_TIME)},
                                {"MISSIONS_NEW", 0}};
    // Written straight to the prefs because RelaunchGame is called without a save and has to find
    // the second case's values there.
    for (const auto& [key, value] : save) Prefs::Set(key, value);
    isLaunched ? RelaunchGame() : LaunchGame();
    isLaunched = true;
    RunSeconds(3);
    Node* button =
        UIController::instance()->screenSagaMap<SagaMapScreen>()->node().Find("Content/SideButtons/Missions");
    // Stops the test if the button is missing or hidden, before its badge is looked up through the
    // pointer.
    ASSERT_TRUE(button && button->activeInHierarchy()) << scenario.unlocked;
    EXPECT_EQ(button->Find("Badge")->activeSelf(), scenario.isMarked) << scenario.unlocked;
  }
}

}  // namespace
}  // namespace sv
