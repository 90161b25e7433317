/*
 * Runs the saga map hub in a launched game and checks its level nodes, camera, unlock sequence,
 * side buttons, popups and delivery bonus. A test usually writes saved progress through
 * LaunchGame, lets simulated time pass until the map's opening sequence is over, then acts on the
 * map, hill or level singletons and reads the result from nodes, Prefs or the camera. Level
 * numbers start at 1 while levelReferences is indexed from 0, so level 2 is found at index 1.
 */
#include <algorithm>
#include <cmath>

#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "liveops/chain/chain_reward_popup.h"
#include "map/cargo_drop.h"
#include "map/hub_level_display.h"
#include "map/hub_widgets.h"
#include "map/level_checkpoint_reward_icon.h"
#include "map/level_popup.h"
#include "map/saga_hill.h"
#include "map/saga_level.h"
#include "map/saga_map_screen.h"
#include "run/level_controller.h"
#include "run/levels/level_goal.h"
#include "run/levels/simple_level_set.h"
#include "support/game_test.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"

namespace sv {
namespace {

class SagaMapTest : public GameTest {
 protected:
  // The singletons are looked up on each call and not kept, because some tests launch the game
  // several times. They exist only once a game is launched.
  static SagaMapScreen& map() { return *UIController::instance()->screenSagaMap<SagaMapScreen>(); }
  static SagaHill& hill() { return *SagaHill::instance(); }
  static LevelController& levels() { return *LevelController::instance(); }

  // Nodes are handed from level to level as the map scrolls, so the result is the node showing the
  // level now, or null if none does. A kept pointer still names the node, but its levelNumber may
  // change.
  static HubLevelDisplay* DisplayOf(int levelNumber) {
    for (const Ref<HubLevelDisplay>& display : map().levelDisplays()) {
      if (display->levelNumber == levelNumber && display->reference) return display.get();
    }
    return nullptr;
  }
  /// Puts the camera over a level and lets it rest there.
  void RestAt(int levelIndex) {
    // Speed left from an earlier move would carry the camera off the level again, so it is cleared
    // before the camera is placed.
    hill().ResetVelocity();
    hill().SetCameraPosition(hill().levelReferences()[levelIndex]->position() + Vec2(0, 0.7f));
    RunSeconds(3);
  }
};

// Halves go to the even neighbour: 1 of 8 is 12.5 and shows 12%, while 3 of 8 is 37.5 and shows
// 38%. A finished area shows a word in place of 100%.
TEST(AreaProgressTest, ShowsTheShareOfTheAreaAndNamesIt) {
  const std::tuple<int, int, std::string> cases[] = {
      {2, 3, "67%"}, {1, 8, "12%"}, {3, 8, "38%"}, {0, 1, "0%"}, {3, 3, "COMPLETE"}};
  for (const auto& [completed, total, text] : cases) EXPECT_EQ(AreaProgress::ProgressText(completed, total), text);
  EXPECT_EQ(AreaProgress::AreaNameToAnalyticsID("Chilly Start"), "chilly_start");
  EXPECT_EQ(AreaProgress::AnalyticsIdOfLevel(10), "infinite_caverns");
  EXPECT_EQ(AreaProgress::AnalyticsIdOfLevel(11), "");
}

TEST_F(SagaMapTest, ANewPlayerSeesLevelOneCurrentAndTheRestDim) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1]"}});
  RunSeconds(1);
  // The area index starts at 0 but the localization keys start at 1, so index 9 reads
  // AREA_NAME_10.
  EXPECT_EQ(AreaProgress::GetLocalizedAreaName(9), SVLocalization::GetTranslation("AREA_NAME_10"));
  HubLevelDisplay* first = DisplayOf(1);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isCurrentLevel());
  EXPECT_EQ(first->state, LevelStatus::Unlocked);
  // The node's pin rests above it, where its resets put it back, and not behind its face.
  EXPECT_GT(first->node().Find("Arrow")->transform().localPosition().y, 60);
  HubLevelDisplay* second = DisplayOf(2);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->isCurrentLevel());
  EXPECT_EQ(second->state, LevelStatus::Locked);
  second->OnClick();
  EXPECT_EQ(levels().selectedLevelNumber, 1) << "a locked node ignores taps";
  EXPECT_FALSE(map().hasPendingUnlock());
}

TEST_F(SagaMapTest, AWonFrontierOpensTheNextLevelAndItsNodeLightsUp) {
  // Level 1 is won but level 2 is missing from the unlocked list, so the map itself has to open it
  // after launch.
  LaunchGame({{"UNLOCKED_LEVELS", "[1]"},
              {"COMPLETED_LEVELS", "[1]"},
              {"LEVEL_PROGRESS", "[9,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]"}});
  RunFrames(2);
  // Two frames in, the unlock may still be queued or already be done, and either is right.
  EXPECT_TRUE(map().hasPendingUnlock() || levels().progress().IsLevelUnlocked(2));
  // The unlock, then the two side buttons that nine checkpoints bring.
  RunSeconds(9);
  EXPECT_TRUE(map().isChainIdle());
  EXPECT_TRUE(levels().progress().IsLevelUnlocked(2));
  EXPECT_EQ(levels().selectedLevelNumber, 2);
  HubLevelDisplay* second = DisplayOf(2);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->state, LevelStatus::Unlocked) << "a newly opened node is restyled, not left dim";
  EXPECT_TRUE(second->isCurrentLevel()) << "the play icon marks the level that Play starts";
  EXPECT_NEAR(hill().moveableCamera().unmodifiedPosition.x, hill().levelReferences()[1]->position().x, 0.01f);
  EXPECT_TRUE(hill().cargoDrops[0]->isDropped);
  EXPECT_FALSE(hill().cargoDrops[1]->isDropped);
}

TEST_F(SagaMapTest, TheProgressLineGrowsFromTheOldValueAndItsDotsFill) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1]"}, {"LEVEL_PROGRESS", "[0.5,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]"}});
  RunSeconds(1);
  HubLevelDisplay* first = DisplayOf(1);
  ASSERT_TRUE(first);
  // Dots up to index 3 are read below, so the level must have at least four.
  ASSERT_GE(first->checkpoints().size(), 4u);
  EXPECT_FALSE(first->checkpoints()[1]->isActivated());
  // A dot fills once the line reaches its index. At the end value 2.5 dots 1 and 2 are filled and
  // dot 3 is not; after half a second the line has passed 1 but not 3.
  map().AnimateProgressBarAtLevel(1, 0.5f, 2.5f);
  RunSeconds(0.5);
  EXPECT_TRUE(first->checkpoints()[1]->isActivated());
  EXPECT_FALSE(first->checkpoints()[3]->isActivated());
  RunSeconds(1.5);
  EXPECT_TRUE(first->checkpoints()[2]->isActivated());
  EXPECT_FALSE(first->checkpoints()[3]->isActivated());
  // Setting a lower value must also empty dots that were filled, as 0.2 lies below dot 1.
  map().SetProgressBarValueAtLevel(1, 0.2f);
  EXPECT_FALSE(first->checkpoints()[1]->isActivated());
}

TEST_F(SagaMapTest, AProgressLineStaysWithItsLevelWhenTheNodeMovesToAnotherDuringIt) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1]"}, {"LEVEL_PROGRESS", "[0.5,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]"}});
  RunSeconds(1);
  HubLevelDisplay* first = DisplayOf(1);
  ASSERT_TRUE(first);
  map().AnimateProgressBarAtLevel(1, 0.5f, 2.5f);
  RunFrames(2);
  // The player scrolls far away at once: the node is handed to a level that nobody has reached.
  hill().SetCameraPosition(hill().levelReferences()[8]->position());
  RunSeconds(2);
  // If the node still showed level 1, filled dots would be correct and the loop below would prove
  // nothing, so the handover is asserted first.
  ASSERT_NE(first->levelNumber, 1) << "the scroll hands the node to another level";
  for (const Ref<HubLevelCheckpoint>& dot : first->checkpoints()) {
    // The animation started for level 1 must not paint its dots onto the node's new level. Dots
    // that are switched off are skipped, as they aren't part of what is shown.
    if (dot->node().activeSelf()) EXPECT_FALSE(dot->isActivated()) << "level " << first->levelNumber;
  }
}

TEST_F(SagaMapTest, TheCameraFliesByDistanceAndKeepsToTheHill) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3]"}, {"COMPLETED_LEVELS", "[1,2]"}});
  RunSeconds(6);
  const float x0 = hill().levelReferences()[0]->position().x;
  hill().SetCameraPosition({x0 - 1000, 0});
  // The limits are a horizontal range packed into a Vec2: x is the left end and y the right end. A
  // target far outside either end is clamped to it, and at the left the height follows the first
  // level, raised by a tenth of the orthographic size.
  EXPECT_FLOAT_EQ(hill().moveableCamera().unmodifiedPosition.x, hill().hardCameraLimits().x);
  EXPECT_FLOAT_EQ(hill().moveableCamera().unmodifiedPosition.y,
                  hill().levelReferences()[0]->position().y + 0.1f * hill().camera().orthographicSize());
  hill().SetCameraPosition({1e6f, 0});
  EXPECT_FLOAT_EQ(hill().moveableCamera().unmodifiedPosition.x, hill().hardCameraLimits().y);

  // 40 units take the whole second, and the routine ends 0.75 s after.
  hill().SetCameraPosition(hill().levelReferences()[1]->position());
  const RoutineHandle flight = hill().StartRoutine(hill().MoveCameraToIndexBySpeed(0));
  // At 1.05 s the camera has arrived but the routine is still in its closing wait. It ends at
  // about 1.75 s, so the check after 1.85 s finds it finished.
  RunSeconds(1.05);
  EXPECT_NEAR(hill().moveableCamera().unmodifiedPosition.x, x0, 0.05f);
  EXPECT_TRUE(flight.isRunning());
  RunSeconds(0.8);
  EXPECT_FALSE(flight.isRunning());
}

TEST_F(SagaMapTest, OnlyOnceAllowedDoesTheCameraSpringBackToTheReachedLevelsAfterAnIdleSpell) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3]"}, {"COMPLETED_LEVELS", "[1,2]"}});
  RunSeconds(6);
  // The opening sequence must be over before the camera is moved by hand, so that no leftover
  // movement is mistaken for a spring-back.
  ASSERT_TRUE(map().isChainIdle());
  const float softRight = hill().softCameraLimits().y;
  const float far = hill().levelReferences()[8]->position().x;
  // The target has to lie clearly beyond the soft limit, or there would be nothing to spring back
  // from.
  ASSERT_GT(far, softRight + 1);
  hill().SetCameraPosition({far, hill().moveableCamera().unmodifiedPosition.y});
  // Five seconds is longer than the 3 s idle wait, so only the missing permission can be holding
  // the camera here.
  RunSeconds(5);
  EXPECT_NEAR(hill().moveableCamera().unmodifiedPosition.x, far, 0.01f) << "no spring-back before it is allowed";
  EXPECT_EQ(hill().focusedLevelIndex(), 2) << "the focus does not follow onto a locked level";

  hill().canSnapBack = true;
  // The camera has already been idle for 5 s, so the timer is restarted to make the 2.5 s below
  // count from here.
  hill().ResetSnapBackTimer();
  RunSeconds(2.5);
  EXPECT_NEAR(hill().moveableCamera().unmodifiedPosition.x, far, 0.01f) << "it waits for 3 s without input";
  RunSeconds(8);
  const Vec2 at = hill().moveableCamera().unmodifiedPosition;
  EXPECT_FLOAT_EQ(at.x, softRight) << "it stops on the limit of the levels reached";
  EXPECT_EQ(hill().velocity(), Vec2(0));
  // The expected height is interpolated along the path at the camera's x, from the first branch
  // found there; the list is checked first because front() needs an element.
  const std::vector<SagaLevelReference*> near = hill().GetBranches(at.x, false);
  ASSERT_FALSE(near.empty());
  EXPECT_NEAR(at.y, hill().GetLerpedPosition(at, *near.front()).y, 0.11f) << "and settles on the path's height";
}

TEST_F(SagaMapTest, OnABranchAndAMergeBothArmsOpenAndRestingOnTheOtherArmSelectsIt) {
  // Level 1 leads to both 2 and 3, and both lead to 4. The override comes before the launch so
  // that the game starts with this graph.
  Content::Override("LevelSets/MainLevelSet", "nodes",
                    "[{levelNumber: 1, next: [2, 3]}, {levelNumber: 2, next: [4]}, {levelNumber: 3, next: [4]},"
                    " {levelNumber: 4, next: [5]}, {levelNumber: 5, next: [6]}, {levelNumber: 6, next: [7]},"
                    " {levelNumber: 7, next: [8]}, {levelNumber: 8, next: [9]}, {levelNumber: 9, next: [10]},"
                    " {levelNumber: 10, next: [11]}, {levelNumber: 11, next: []}]");
  LaunchGame({{"UNLOCKED_LEVELS", "[1]"},
              {"COMPLETED_LEVELS", "[1]"},
              {"LEVEL_PROGRESS", "[9,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]"}});
  RunSeconds(6);
  EXPECT_TRUE(levels().progress().IsLevelUnlocked(2));
  EXPECT_TRUE(levels().progress().IsLevelUnlocked(3));
  const int selected = levels().selectedLevelNumber;
  // Either arm may be selected after the unlock, so the test accepts both and goes on to visit the
  // one that was not chosen.
  ASSERT_TRUE(selected == 2 || selected == 3);
  const int other = selected == 2 ? 3 : 2;
  // RestAt takes an index, hence the level number less one. No tap is made: resting the camera
  // there is what changes the selection.
  RestAt(other - 1);
  EXPECT_EQ(levels().selectedLevelNumber, other);
  ASSERT_TRUE(DisplayOf(other));
  EXPECT_TRUE(DisplayOf(other)->isCurrentLevel()) << "the play icon follows the branch's selection";
  // Neither arm has been completed, so the level where they merge stays locked.
  EXPECT_FALSE(levels().progress().IsLevelUnlocked(4));
}

TEST_F(SagaMapTest, TheRoadBlockerStandsAtItsLevelsSignpostWhenAnEarlierLevelDoesNotBranch) {
  // Level 1 does not end an area, so the first signpost belongs to level 2.
  Content::Override(
      "LevelSets/MainLevelSet", "nodes",
      "[{levelNumber: 1, next: [2]}, {levelNumber: 2, next: [3], forceBranch: true},"
      " {levelNumber: 3, next: [4], forceBranch: true}, {levelNumber: 4, next: [5], forceBranch: true},"
      " {levelNumber: 5, next: [6], forceBranch: true}, {levelNumber: 6, next: [7], forceBranch: true},"
      " {levelNumber: 7, next: [8], forceBranch: true}, {levelNumber: 8, next: [9], forceBranch: true},"
      " {levelNumber: 9, next: [10], forceBranch: true}, {levelNumber: 10, next: [11], forceBranch: true},"
      " {levelNumber: 11, next: []}]");
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2]"},
              {"COMPLETED_LEVELS", "[1]"},
              {"LEVEL_PROGRESS", "[9,0,-1,-1,-1,-1,-1,-1,-1,-1,-1]"}});
  RunFrames(2);
  ASSERT_EQ(hill().blockerLevels(), std::vector<int>{2});
  ASSERT_EQ(hill().blockers().size(), 1u);
  ASSERT_FALSE(hill().lines().empty());
  // Lines are counted by signpost, not by level. Level 1 has none, so lines()[0] belongs to level
  // 2, and looking it up by level index would land on the signpost of level 3.
  const Vec2 signpost = hill().lines()[0].line->transform().position();
  EXPECT_NEAR(hill().blockers()[0]->transform().position().x, signpost.x, 0.01f)
      << "the blocker of level 2 stands at the signpost that level 2 was given";
}

TEST_F(SagaMapTest, TheDeliveryBonusRunsOutOnTime) {
  const int now = static_cast<int>(Time::epochSeconds());
  // The last second counts: 600 s after the start nothing is left but the bonus still runs, and at
  // 601 s it is over and its saved start time is removed.
  const std::tuple<int, bool> cases[] = {{599, true}, {600, true}, {601, false}};
  for (const auto& [ago, isRunning] : cases) {
    LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3]"},
                {"DELIVERY_BONUS_START_LEVEL", 2},
                {"DELIVERY_BONUS_START_TIME", now - ago},
                {"DELIVERY_BONUS_DURATION", 600}});
    // Called directly, with no seconds run after the launch, because letting time pass would push
    // the 600 s case over its limit.
    map().SetupDeliveryBonus();
    EXPECT_EQ(map().hasDeliveryBonus(), isRunning) << ago;
    EXPECT_EQ(Prefs::HasKey("DELIVERY_BONUS_START_TIME"), isRunning) << ago;
    if (isRunning) EXPECT_EQ(map().deliveryBonusLevel(), 5);
  }
}

TEST_F(SagaMapTest, TheLevelPopupDescribesTheSelectedLevel) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2]"}, {"COMPLETED_LEVELS", "[1]"}});
  RunSeconds(6);
  const Ref<LevelPopup> popup = PopupController::instance()->GetPopup<LevelPopup>(PopupType::LevelPopup);
  ASSERT_TRUE(popup);
  popup->Show();
  RunSeconds(0.5);
  EXPECT_TRUE(popup->isOpen());
  // Level 1 is completed and level 2 is open, so level 2 is the selected one and the popup must
  // fill its title and goal from it.
  EXPECT_EQ(popup->node().Find("Panel/Title/Label")->RequireComponent<Label>().text(), "Level 2");
  EXPECT_EQ(popup->node().Find("Panel/Content/Goal")->RequireComponent<Label>().text(),
            "GOAL: " + std::string(LevelGoalExtensions::GetTitle(LevelGoal::ZombieHunter)));
}

TEST_F(SagaMapTest, TheRewardsPopupOpensOnceAskedAndShowsItsButton) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1]"}});
  RunSeconds(6);
  Node* button = map().node().Find("Content/SideButtons/ChainRewards");
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->activeSelf()) << "a new player has not earned it";
  // Asking for the popup is enough to bring up the button, even with no progress, and the saved
  // flag records that the popup has been shown.
  EXPECT_TRUE(map().TryShowRewardsPopup());
  RunSeconds(0.5);
  EXPECT_TRUE(PopupController::instance()->chainRewardPopup()->isOpen());
  EXPECT_EQ(Prefs::GetInt("HAS_SHOWN_CHAIN_REWARDS"), 1);
  EXPECT_TRUE(button->activeSelf());
}

TEST_F(SagaMapTest, TheChallengeButtonStaysHiddenWhileTheSideButtonsShow) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3]"},
              {"COMPLETED_LEVELS", "[1,2]"},
              {"LEVEL_PROGRESS", "[9,9,0.5,-1,-1,-1,-1,-1,-1,-1,-1]"}});
  Node* challenge = map().node().Find("Content/SideButtons/Challenge");
  ASSERT_TRUE(challenge);
  RunSeconds(8);
  // Whatever showed it meanwhile, the next visit hides it again.
  challenge->SetActive(true);
  // Leaving for the garage and coming back makes the map set up its side buttons again, which must
  // undo the activation forced above.
  UIController::instance()->SetActiveScreen(ScreenType::MainGarage);
  RunSeconds(2);
  UIController::instance()->SetActiveScreen(ScreenType::SagaMap);
  RunSeconds(2);
  // The daily reward button proves that the side buttons did come up, so the challenge button is
  // hidden by itself and not along with the rest.
  EXPECT_TRUE(map().node().Find("Content/SideButtons/DailyReward")->activeSelf());
  EXPECT_FALSE(challenge->activeSelf());
}

TEST_F(SagaMapTest, AnIntroducedSideButtonShowsOnlyWhileItsThresholdIsMet) {
  // Progress that was reset after the introductions hides the buttons again; enough of it shows them at once.
  const std::tuple<const char*, bool> cases[] = {{"[2,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]", false},
                                                 {"[9,9,0.5,-1,-1,-1,-1,-1,-1,-1,-1]", true}};
  bool isLaunched = false;
  for (const auto& [progress, isShown] : cases) {
    // Progress is written straight to Prefs so that the first launch and the later relaunch both
    // read it.
    Prefs::Set("UNLOCKED_LEVELS", "[1,2,3]");
    Prefs::Set("LEVEL_PROGRESS", progress);
    for (const char* name : {"DailyReward", "ChainRewards", "Missions"}) {
      // Marks each button as already introduced, so that only the progress threshold decides
      // whether it shows.
      Prefs::SetInt(std::string("LEVELHUB_SIDEBUTTON_UNLOCKED_") + name, 1);
    }
    isLaunched ? RelaunchGame() : LaunchGame();
    isLaunched = true;
    RunSeconds(6);
    // Nothing may be queued for an introduction in either case, not even when the threshold is
    // met.
    EXPECT_TRUE(map().sideButtonsToUnlock().empty()) << progress;
    for (const char* name : {"DailyReward", "ChainRewards", "Missions"}) {
      const Node* button = map().node().Find(std::string("Content/SideButtons/") + name);
      ASSERT_TRUE(button) << name;
      EXPECT_EQ(button->activeSelf(), isShown) << name << " at " << progress;
      // Full alpha shows that the button is simply there and not waiting to fade in.
      if (isShown) EXPECT_EQ(button->GetComponent<CanvasGroup>()->alpha(), 1) << name;
    }
  }
}

TEST_F(SagaMapTest, TheOlderNodeStylesItsStateAndCarriesTheDeliveryBadge) {
  const int now = static_cast<int>(Time::epochSeconds());
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3]"},
              {"DELIVERY_BONUS_START_LEVEL", 2},
              {"DELIVERY_BONUS_START_TIME", now - 60},
              {"DELIVERY_BONUS_DURATION", 600}});
  RunSeconds(1);
  Node& canvas = Spawn(R"(from: UI/Kit/Canvas
children:
  Node:
    SagaLevel:
      levelText: ./Label
      icon: ./Icon
      lockedSprite: ui/icons/lock
      boulderSprite: ui/icons/star
      levelInfoGroup: ./Info
      deliveryBonusContainer: ./Delivery
      deliveryBonusText: ./Delivery/Text
    children:
      Label: {Label: {}}
      Icon: {Image: {}}
      Info: {CanvasGroup: {}}
      Delivery: {children: {Text: {Label: {}}}}
)");
  // Frames run before any reference is set, to show that the view copes with having no level yet.
  RunFrames();
  SagaLevel& view = canvas.Find("Node")->RequireComponent<SagaLevel>();
  Node& badge = *canvas.Find("Node/Delivery");
  EXPECT_EQ(canvas.Find("Node/Label")->RequireComponent<Label>().text(), "") << "a view without an anchor stays empty";

  const SimpleLevelSet& set = levels().mainLevelSet();
  // The bonus was started at level 2, so the badge belongs on level 5, the next drop-off.
  view.SetReference(5, &set.GetLevel(5), hill().levelReferences()[4].get(), LevelStatus::Unlocked);
  RunFrames();
  EXPECT_EQ(canvas.Find("Node/Label")->RequireComponent<Label>().text(), "5");
  EXPECT_EQ(canvas.Find("Node/Icon")->RequireComponent<Image>().sprite().name(), "ui/icons/star");
  EXPECT_FLOAT_EQ(canvas.Find("Node/Info")->RequireComponent<CanvasGroup>().alpha(), 1);
  ASSERT_TRUE(badge.activeSelf()) << "the bonus runs for the drop-off after level 2";
  const std::string text = canvas.Find("Node/Delivery/Text")->RequireComponent<Label>().text();
  // rfind with position 0 can only match at the beginning, so this tests that the label starts
  // with the bonus text.
  EXPECT_EQ(text.rfind(SagaLevel::DeliveryBonusText(map().deliveryBonusTimeLeft()), 0), 0u) << text;
  // 60 of the 600 s had passed at launch, which leaves 540 less the second or so run since then.
  EXPECT_GT(map().deliveryBonusTimeLeft(), 530);
  // The time is written as hours, minutes and seconds. With 539 s left the label ends in 0:08:59;
  // the hour is a fixed 0 because less than 600 s can remain.
  const int left = map().deliveryBonusTimeLeft();
  EXPECT_TRUE(text.ends_with(fmt::format("\n0:{:02}:{:02}", left / 60, left % 60))) << text;

  // The same view is reused for a locked level without the bonus, so the badge, the icon and the
  // alpha must all be replaced and not carried over.
  view.SetReference(3, &set.GetLevel(3), hill().levelReferences()[2].get(), LevelStatus::Locked);
  RunFrames();
  EXPECT_FALSE(badge.activeSelf());
  EXPECT_EQ(canvas.Find("Node/Icon")->RequireComponent<Image>().sprite().name(), "ui/icons/lock");
  EXPECT_FLOAT_EQ(canvas.Find("Node/Info")->RequireComponent<CanvasGroup>().alpha(), 0.5f);
}

TEST_F(SagaMapTest, TheGarageVignetteFadesInOnceAskedAndOutWithTheHub) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2]"}, {"COMPLETED_LEVELS", "[1]"}});
  RunSeconds(6);
  Node* vignette = map().node().Find("Content/GarageVignette");
  ASSERT_TRUE(vignette);
  // The flag is set by hand both times, so the result doesn't depend on what the opening sequence
  // left in it.
  map().forcePlayerToGarage = false;
  EXPECT_FALSE(map().CheckForceGarage()) << "nothing asked for the garage";
  EXPECT_FALSE(vignette->activeSelf());

  map().forcePlayerToGarage = true;
  EXPECT_TRUE(map().CheckForceGarage());
  EXPECT_FALSE(map().forcePlayerToGarage) << "asked once, shown once";
  ASSERT_TRUE(vignette->activeSelf());
  const CanvasGroup& group = vignette->RequireComponent<CanvasGroup>();
  // Read before any frame runs: the vignette is active but still fully transparent, so it fades in
  // and doesn't pop up.
  EXPECT_FLOAT_EQ(group.alpha(), 0);
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(group.alpha(), 1);

  UIController::instance()->SetActiveScreen(ScreenType::MainGarage);
  RunSeconds(1);
  EXPECT_FALSE(vignette->activeSelf()) << "it fades out as the hub goes";
}

TEST_F(SagaMapTest, TheSelectionFlightTakesTheCameraToTheSelectedLevelWithTapsBlocked) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3]"}, {"COMPLETED_LEVELS", "[1,2]"}});
  RunSeconds(6);
  ASSERT_TRUE(map().isChainIdle());
  ASSERT_EQ(levels().selectedLevelNumber, 3);
  // The blocker is looked up at each call, so the lambda reports its state at that moment.
  const auto isInputBlocked = [] { return UIController::instance()->node().Find("InputBlocker")->activeSelf(); };
  ASSERT_FALSE(isInputBlocked());

  levels().SetSelectedLevel(1);
  map().PlaySelectCurrentLevelAnimation();
  // Input must be blocked while the flight is under way and released once it lands, or the hub
  // would go on ignoring taps.
  RunFrames(3);
  EXPECT_TRUE(isInputBlocked());
  RunSeconds(2.5);
  EXPECT_FALSE(isInputBlocked());
  EXPECT_NEAR(hill().moveableCamera().unmodifiedPosition.x, hill().levelReferences()[0]->position().x, 0.01f);
  ASSERT_TRUE(DisplayOf(1));
  EXPECT_TRUE(DisplayOf(1)->isCurrentLevel()) << "the nodes are marked again once it has landed";
  EXPECT_EQ(levels().selectedLevelNumber, 1);
}

TEST_F(SagaMapTest, TheHubCameraShakesWithItsTraumaAndSettlesWhenItIsSpent) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1]"}});
  RunSeconds(1);
  MoveableCamera& camera = hill().moveableCamera();
  EXPECT_EQ(camera.shakeTrauma(), 0) << "nothing in the hub shakes it";
  // Trauma is capped at 1, so asking for 3 can't push the shake past the amounts checked below.
  camera.SetShakeTrauma(3);
  EXPECT_FLOAT_EQ(camera.shakeTrauma(), 1);
  float largest = 0;
  for (int frame = 0; frame < 20; ++frame) {
    RunFrames();
    EXPECT_LE(std::abs(camera.shakeOffset.x), camera.shakeAmount.x);
    EXPECT_LE(std::abs(camera.shakeOffset.y), camera.shakeAmount.y);
    EXPECT_LE(std::abs(camera.transform().localRotation()), camera.shakeRotation);
    // A single frame's offset may happen to be near zero, so the largest over all 20 frames is
    // used to show that the camera did shake.
    largest = std::max(largest, std::abs(camera.shakeOffset.x) + std::abs(camera.shakeOffset.y));
  }
  EXPECT_GT(largest, 0);
  EXPECT_LT(camera.shakeTrauma(), 1) << "it decays by its rate each second";
  RunSeconds(1);
  EXPECT_EQ(camera.shakeTrauma(), 0);
  EXPECT_EQ(camera.shakeOffset, Vec2(0));
  EXPECT_EQ(camera.transform().localRotation(), 0);
  // The shake is applied on top of unmodifiedPosition, so once it is spent the transform must be
  // back at exactly that point with no drift.
  EXPECT_EQ(camera.transform().position(), camera.unmodifiedPosition);
}

TEST_F(SagaMapTest, TheDeliveryTimerStartsOnlyForALevelWithADurationBeforeALaterDropOff) {
  // Level 1 has no duration; level 8, the last drop-off, has none either and no drop-off after it.
  const std::tuple<const char*, bool> cases[] = {{"[1]", false}, {"[1,2,3,4,5,6,7,8]", false}, {"[1,2]", true}};
  for (const auto& [unlocked, isStarted] : cases) {
    LaunchGame({{"UNLOCKED_LEVELS", unlocked}});
    RunSeconds(1);
    map().StartDeliveryBonusTimer();
    EXPECT_EQ(map().hasDeliveryBonus(), isStarted) << unlocked;
    EXPECT_EQ(Prefs::HasKey("DELIVERY_BONUS_START_TIME"), isStarted) << unlocked;
    // The values below are saved only when a timer has started, so the other cases end here.
    if (!isStarted) continue;
    EXPECT_EQ(Prefs::GetInt("DELIVERY_BONUS_START_LEVEL"), 2);
    EXPECT_EQ(Prefs::GetInt("DELIVERY_BONUS_DURATION"), 86400);
    EXPECT_EQ(map().deliveryBonusLevel(), 5) << "the bonus is for the next drop-off";
    RunFrames();
    // The full day is 86400 s; ten seconds of slack cover the time that passes while frames run.
    EXPECT_GT(map().deliveryBonusTimeLeft(), 86390);
  }
}

TEST_F(SagaMapTest, ADecorationShowsBetweenItsLevelsAndTheLevelLabelFollowsTheSelection) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3]"}, {"COMPLETED_LEVELS", "[1,2]"}});
  RunSeconds(1);
  // Shown from level 3, its exit from 5, gone from 8.
  const std::tuple<int, bool> cases[] = {{2, false}, {3, true}, {5, true}, {7, true}, {8, false}};
  for (const auto& [completed, isShown] : cases) {
    levels().progress().SetLevelCompleted(completed);
    // The cases share one game and its progress, so they climb as play does, and each spawns a new
    // decoration that reads the value just set.
    Node& decoration = Spawn(R"(LevelHubIndependentAnimation:
  showAnimationAt: 3
  showExitAnimationAt: 5
  showNothingAt: 8
  anim: ./Anim
children:
  Anim: {}
)");
    RunFrames();
    EXPECT_EQ(decoration.Find("Anim")->activeSelf(), isShown) << "last completed " << completed;
  }

  Node& canvas = Spawn(R"(from: UI/Kit/Canvas
children:
  Live: {Label: {}, GameLevelDisplay: {}}
  Frozen: {Label: {}, GameLevelDisplay: {freeze: true}}
  Shuffled: {Label: {}, GameLevelDisplay: {showShuffleLevel: true}}
)");
  RunFrames();
  const auto text = [&](std::string_view name) { return canvas.Find(name)->RequireComponent<Label>().text(); };
  EXPECT_EQ(text("Live"), "3");
  EXPECT_EQ(text("Frozen"), "3") << "written once at start";
  // The shuffle option hides the number behind a question mark whatever level is selected.
  EXPECT_EQ(text("Shuffled"), "?");
  levels().SetSelectedLevel(1);
  RunFrames();
  EXPECT_EQ(text("Live"), "1");
  EXPECT_EQ(text("Frozen"), "3");
  // No frame runs between the toggle and the check, so the frozen label must be rewritten by being
  // enabled and not by an update.
  canvas.Find("Frozen")->SetActive(false);
  canvas.Find("Frozen")->SetActive(true);
  EXPECT_EQ(text("Frozen"), "1") << "enabled again, it catches up";
}

}  // namespace
}  // namespace sv
