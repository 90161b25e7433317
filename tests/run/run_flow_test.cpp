/*
 * Drives whole runs of level 1 from the hub through death, continue, win or loss to the results
 * and back. LaunchGame seeds the save, Play starts the run, and the tests then move the boulder or
 * kill it and read the outcome from LevelController and StateController. They pin down which death
 * condition is reported, what progress is recorded and when a continue is offered. Several call
 * the same ending twice or too late, because an ended run must not be ended again. The rest cover
 * starts that must be refused, boosters and kill counting.
 */
#include "core/controllers/state_controller.h"
#include "core/json.h"
#include "core/save/save_controller.h"
#include "economy/coins_controller.h"
#include "engine/base/enum_names.h"
#include "engine/content/content.h"
#include "engine/physics/body.h"
#include "engine/text/label.h"
#include "run/course/level_checkpoint.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/progress/run_modifiers.h"
#include "run/ui/challenge_level_popup.h"
#include "run/ui/continue_popup.h"
#include "run/ui/go_button.h"
#include "services/analytics/analytics_controller.h"
#include "support/game_test.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {
namespace {

using State = StateController::State;

/// Level 1 for a player who has played it before, with money for every continue.
class RunFlowTest : public GameTest {
 protected:
  // The first LEVEL_PROGRESS entry is level 1's, and 2.5 marks it as played before; -1 marks a
  // level not yet played. Without an earlier play the run would offer no continue, and the ladder
  // could not be tested.
  void StartLevelOne(const std::string& boosters = "{}") {
    LaunchGame({{"PLAYER_COINS", 5000},
                {"PLAYER_GEMS", 100},
                {"UNLOCKED_LEVELS", std::string("[1]")},
                {"LEVEL_PROGRESS", std::string("[2.5,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]")},
                {"BOOSTERS", boosters}});
    Play();
  }

  /// As the play button does, once the hub is still.
  void Play() {
    // A restart asked for while screens are switching is ignored, so the hub has to be still
    // first. The cap of 300 frames keeps a stuck animation from looping for ever.
    for (int frame = 0; UIController::instance()->isAnimating() && frame < 300; ++frame) RunFrames();
    levels().RestartSelectedLevel(0);
    WaitForRunStart();
  }

  static LevelController& levels() { return *LevelController::instance(); }
  static Boulder& boulder() { return *Boulder::Instance(); }
  static ContinuePopup& popup() { return *UIController::instance()->continuePopup(); }
  static State state() { return StateController::instance()->gameState; }

  // Three frames let the death work its way through to the continue popup or the end of the run,
  // so callers can check the result at once.
  void Die(DeathCondition condition = DeathCondition::Avalanche) {
    boulder().SetDead(false, 0, condition);
    RunFrames(3);
  }

  // Lifts the boulder 40 above its present height, since the ground at the new x is not looked up.
  // Each further call would lift it by another 40.
  static void PlaceBoulderAt(float x) { boulder().rigid2d().SetPosition({x, boulder().rigid2d().position().y + 40}); }
};

TEST_F(RunFlowTest, TheContinueLadderClimbsOnceARunAndEnds) {
  // Each case lists the offers in the order they must come. One stored free continue puts the
  // booster rung before the two paid ones.
  const std::pair<std::string, std::vector<ContinueType>> cases[] = {
      {"{}", {ContinueType::CurrencyFirst, ContinueType::CurrencySecond}},
      {R"({"FreeContinue":1})", {ContinueType::Booster, ContinueType::CurrencyFirst, ContinueType::CurrencySecond}},
  };
  for (const auto& [boosters, rungs] : cases) {
    SCOPED_TRACE(boosters);
    StartLevelOne(boosters);
    for (const ContinueType rung : rungs) {
      Die();
      ASSERT_TRUE(popup().isOpen());
      EXPECT_EQ(popup().type(), rung);
      // Read before paying, so the drop can be compared with the popup's own price for that rung.
      const int gems = CoinsController::instance()->gems().Get();
      popup().TryContinue();
      popup().CancelContinue();  // too late: the paid continue stands
      RunSeconds(0.5);
      EXPECT_EQ(state(), State::GameRunning);
      EXPECT_FALSE(boulder().dead);
      EXPECT_EQ(CoinsController::instance()->gems().Get(), gems - popup().gemCost());
    }
    // One death more than there are rungs: no popup opens and the run is over at once.
    Die();
    EXPECT_FALSE(popup().isOpen());
    EXPECT_EQ(state(), State::GameOver);
    // The second case expects 3, not 5, so the count has to start again with each run.
    EXPECT_EQ(levels().numContinues(), static_cast<int>(rungs.size()));
  }
}

TEST_F(RunFlowTest, ACountdownOrADeclineEndsTheRunAndTooFewCoinsDoNot) {
  StartLevelOne();
  Die();
  ASSERT_TRUE(popup().isOpen());
  // Takes away the whole balance, leaving exactly 0, so the coin offer cannot be paid.
  CoinsController::instance()->coins().Subtract(CoinsController::instance()->coins().Get());
  popup().TryContinueByCoins();
  RunSeconds(0.5);
  EXPECT_TRUE(popup().isOpen()) << "too few coins leave the offer open";
  EXPECT_GT(popup().countdown(), 0);

  // With the half second above, 7.5 seconds pass in all, which outlasts the countdown. The run
  // then ends under the condition that first killed the boulder.
  RunSeconds(7);
  EXPECT_FALSE(popup().isOpen());
  EXPECT_EQ(state(), State::GameOver);
  EXPECT_EQ(levels().deathCondition, DeathCondition::Avalanche);
  EXPECT_EQ(UIController::instance()->currentActiveScreen, ScreenType::Result);
}

TEST_F(RunFlowTest, TheFirstPlayOfLevelOneOffersNoContinue) {
  // Nothing is seeded, so level 1 has no earlier progress and this counts as its first play.
  LaunchGame();
  Play();
  Die(DeathCondition::OutOfFuel);
  EXPECT_FALSE(popup().isOpen());
  EXPECT_EQ(state(), State::GameOver);
  // Even a lost run is recorded, and the value must match the progress it reached. The check below
  // rules out the -1 of a level not played.
  EXPECT_NEAR(levels().progress().GetProgress(1), levels().currentGameProgress, 1e-4);
  EXPECT_GE(levels().progress().GetProgress(1), 0);
}

TEST_F(RunFlowTest, ACheckpointOfLevelOneReportsTheFirstArea) {
  StartLevelOne();
  const LevelManager& level = *levels().GetSpawnedLevelManager();
  // Half a unit past the checkpoint is enough for the next frame to count it as crossed.
  PlaceBoulderAt(level.checkpoints[0]->transform().position().x + 0.5f);
  RunFrames(1);
  const Json payload = AnalyticsController::tracker().eventData.ToJson();
  EXPECT_EQ(payload.value("world_id", ""), "chilly_start") << Dump(payload);
  // The defaults make a missing key fail the comparison: -1 is not 1, and the empty string is not
  // the area's name.
  EXPECT_EQ(payload.value("milestone", -1), 1);
}

TEST_F(RunFlowTest, AWinRecordsTheWholeLevelOnceAndALateDeathChangesNothing) {
  StartLevelOne();
  const float total = levels().selectedGameLevel->totalProgress();
  // One unit past the line, so the finish is found crossed within the next frames, without driving
  // the course.
  PlaceBoulderAt(levels().finishLine()->transform().position().x + 1);
  RunFrames(3);
  EXPECT_EQ(state(), State::GameCompleted);
  EXPECT_EQ(levels().deathCondition, DeathCondition::Cleared);
  EXPECT_FLOAT_EQ(levels().progress().GetProgress(1), total);
  EXPECT_TRUE(levels().progress().IsLevelCompleted(1));
  // The results need the progress from before the win to know where their bar starts, and that is
  // the seeded 2.5.
  EXPECT_FLOAT_EQ(levels().resultsOldProgress, 2.5f);
  size_t unclaimed = 0;
  // Counts the level's checkpoints from 0 up to its total that had no claim yet. The win must
  // queue exactly that many rewards, leaving out any already paid.
  for (int c = 0; c < total; ++c) unclaimed += levels().progress().IsRewardClaimed(1, c) ? 0 : 1;
  EXPECT_EQ(levels().progress().unclaimedLevelRewards.size(), unclaimed);

  // Three late endings in a row, by two calls and by a death. None may replace Cleared or queue
  // the rewards a second time.
  levels().EndGame();
  levels().GameOver();
  boulder().SetDead(false, 0, DeathCondition::Avalanche);
  RunSeconds(3.5);
  EXPECT_EQ(levels().deathCondition, DeathCondition::Cleared);
  EXPECT_EQ(UIController::instance()->currentActiveScreen, ScreenType::Result);
  EXPECT_EQ(levels().progress().unclaimedLevelRewards.size(), unclaimed);
}

TEST_F(RunFlowTest, TheFinishWinsOrLosesByTheLevelsGoal) {
  struct Case {
    LevelGoal goal;
    int damage, kills;
    bool won;
    DeathCondition condition;
  };
  // The counts sit on either side of each goal: 99 of 100 damage loses and 100 wins, 9 of 10 kills
  // loses and 10 wins. Sprint and CoinCollector win by reaching the line, even with nothing
  // counted.
  const Case cases[] = {
      {LevelGoal::Sprint, 0, 0, true, DeathCondition::Cleared},
      {LevelGoal::CoinCollector, 0, 0, true, DeathCondition::Cleared},
      {LevelGoal::PropertyDamage, 99, 0, false, DeathCondition::InsufficientDestruction},
      {LevelGoal::PropertyDamage, 100, 0, true, DeathCondition::Cleared},
      {LevelGoal::ZombieHunter, 0, 9, false, DeathCondition::InsufficientKills},
      {LevelGoal::ZombieHunter, 0, 10, true, DeathCondition::Cleared},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", EnumName(c.goal), c.damage, c.kills));
    StartLevelOne();
    LevelManager& level = *levels().GetSpawnedLevelManager();
    // Goals are written to the level that has spawned, so they have to be set again after every
    // start and before the boulder reaches the line.
    level.goal = c.goal;
    level.damageGoal = 100;
    level.killGoal = 10;
    levels().destroyedDamage = c.damage;
    levels().killedZombies = c.kills;
    PlaceBoulderAt(levels().finishLine()->transform().position().x + 1);
    RunFrames(3);
    EXPECT_EQ(state(), c.won ? State::GameCompleted : State::GameOver);
    EXPECT_EQ(levels().deathCondition, c.condition);
  }
}

// The avalanche takes a boulder whose tank ran dry: short of kills that is the goal's failure, with the kills made
// it is the empty tank, and the avalanche or a blast is always itself.
TEST_F(RunFlowTest, ADeathBeforeTheFinishBlamesTheGoalOnlyWhenItsCountIsShort) {
  struct Case {
    LevelGoal goal;
    int kills;
    float fuel;
    DeathCondition death, shown;
  };
  // The kill goal below is 8, so 3 kills fall short and 21 do not. Fuel of 10 means the tank was
  // not dry, and the avalanche keeps the blame. Sprint has no count to miss, so an empty tank is
  // reported as such.
  const Case cases[] = {
      {LevelGoal::ZombieHunter, 3, 0, DeathCondition::Avalanche, DeathCondition::InsufficientKills},
      {LevelGoal::ZombieHunter, 21, 0, DeathCondition::Avalanche, DeathCondition::OutOfFuel},
      {LevelGoal::ZombieHunter, 3, 10, DeathCondition::Avalanche, DeathCondition::Avalanche},
      {LevelGoal::ZombieHunter, 3, 10, DeathCondition::Explode, DeathCondition::Explode},
      {LevelGoal::CoinCollector, 0, 0, DeathCondition::Avalanche, DeathCondition::InsufficientCoins},
      {LevelGoal::Sprint, 0, 0, DeathCondition::Avalanche, DeathCondition::OutOfFuel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {} {} {}", EnumName(c.goal), c.kills, c.fuel, EnumName(c.death)));
    StartLevelOne();
    LevelManager& level = *levels().GetSpawnedLevelManager();
    level.goal = c.goal;
    level.killGoal = 8;
    levels().killedZombies = c.kills;
    // Without this the death would open the continue popup, and the run would not yet be over when
    // it is checked.
    levels().canContinue = false;
    boulder().motor().currentFuel = c.fuel;
    Die(c.death);
    EXPECT_EQ(state(), State::GameOver);
    EXPECT_EQ(levels().deathCondition, c.shown);
  }
}

TEST_F(RunFlowTest, ALossAtTheFinishNeverRecordsTheWholeLevel) {
  StartLevelOne();
  const float total = levels().selectedGameLevel->totalProgress();
  PlaceBoulderAt(levels().finishLine()->transform().position().x + 20);
  levels().hasLevelSpawned = false;  // keep the finish line from winning first
  levels().LoseGame();
  EXPECT_EQ(state(), State::GameOver);
  // A loss is held 0.05 short of the whole: a total of 11 would be stored as 10.95. Reaching the
  // full total would make the level count as completed.
  EXPECT_NEAR(levels().progress().GetProgress(1), total - 0.05f, 1e-4);
  EXPECT_FALSE(levels().progress().IsLevelCompleted(1));
}

TEST_F(RunFlowTest, LeavingTheResultsGoesToTheHubAndSwitchesTheLevelOff) {
  StartLevelOne();
  Die();
  popup().CancelContinue();
  RunSeconds(8);  // the results' show blocks the way until it is over
  levels().EndGameThenLoadScreen(false, ScreenType::SagaMap);
  // Asked twice, as by a double tap; the second request must not disturb the switch already under
  // way.
  levels().EndGameThenLoadScreen(false, ScreenType::SagaMap);
  RunSeconds(2);
  EXPECT_EQ(state(), State::MainMenu);
  EXPECT_EQ(UIController::instance()->currentActiveScreen, ScreenType::SagaMap);
  // The level stays in being and is only switched off. The boulder goes with its parent node, so
  // it is the parent's flag that is checked.
  EXPECT_FALSE(levels().GetSpawnedLevelManager()->node().activeSelf());
  EXPECT_FALSE(boulder().parent().activeSelf());
}

TEST_F(RunFlowTest, APlayDuringAScreenSwitchDoesNothingAtAll) {
  LaunchGame();
  for (int frame = 0; UIController::instance()->isAnimating() && frame < 300; ++frame) RunFrames();
  UIController::instance()->SetActiveScreen(ScreenType::MainGarage);
  // The test depends on a switch being under way. If none were, the restart would be a normal one
  // and the checks below would mean nothing.
  ASSERT_TRUE(UIController::instance()->isAnimating());
  levels().RestartSelectedLevel(0);
  // The refusal has to come before anything is saved. A stored level number or restart flag could
  // start the run later, at the next load.
  EXPECT_FALSE(SaveController::HasKey("SELECTED_LEVEL_NUMBER"));
  EXPECT_NE(SaveController::GetInt("WAS_RESTART_KEY"), 1);
  // Gives the switch time to finish, which shows that the play was dropped and not merely put off.
  RunSeconds(2);
  EXPECT_EQ(state(), State::MainMenu);
}

TEST_F(RunFlowTest, AChallengeStartedDuringAScreenSwitchLeavesNoModifiers) {
  LaunchGame();
  for (int frame = 0; UIController::instance()->isAnimating() && frame < 300; ++frame) RunFrames();
  // The popup is closed, so its button is found among inactive nodes and pressed directly.
  GoButton* play =
      PopupController::instance()->challengeLevelPopup()->node().GetComponentInChildren<GoButton>(Include::Inactive);
  ASSERT_NE(play, nullptr);
  UIController::instance()->SetActiveScreen(ScreenType::MainGarage);
  play->StartGame();
  // The modifiers must not be saved when the start is refused, or the next ordinary run would be
  // played as a challenge.
  EXPECT_FALSE(SaveController::HasKey(RunModifiers::LEVEL_IS_CHALLENGE_KEY));
  EXPECT_FALSE(SaveController::HasKey("SELECTED_LEVEL_NUMBER"));
}

TEST_F(RunFlowTest, TheChallengePopupPromisesOnlyWhatTheRunApplies) {
  LaunchGame();
  for (int frame = 0; UIController::instance()->isAnimating() && frame < 300; ++frame) RunFrames();
  const Ref<ChallengeLevelPopup> popup = PopupController::instance()->challengeLevelPopup();
  ASSERT_NE(popup, nullptr);
  popup->Show(nullptr);
  RunFrames(2);
  const std::string text = popup->node().Find("Panel/Content/Description")->GetComponent<Label>()->text();
  // The run applies the drag and the coins; zombies' and structures' health are held and change nothing.
  EXPECT_NE(text.find("slow you down"), std::string::npos) << text;
  EXPECT_EQ(text.find("health"), std::string::npos) << text;
  popup->Hide();
}

TEST_F(RunFlowTest, ALevelThatCannotBeBuiltGoesBackToTheHub) {
  // Level 1 becomes a template that faults as it is built.
  Content::Override("Levels/Level1", "LevelManager", "remove");
  // The launch comes after the override, so the level is already broken when the restart tries to
  // build it.
  LaunchGame({{"UNLOCKED_LEVELS", std::string("[1]")}});
  for (int frame = 0; UIController::instance()->isAnimating() && frame < 300; ++frame) RunFrames();
  // One fault is announced beforehand, so that this one does not fail the test by itself.
  expectedFaults = 1;  // the template's
  levels().RestartSelectedLevel(0);
  RunSeconds(4);
  EXPECT_TRUE(Logged("The level cannot be built"));
  EXPECT_EQ(state(), State::MainMenu);
  // The flag has to stay false, since there is no level for the rest of the run code to work on.
  EXPECT_FALSE(levels().hasLevelSpawned);
  EXPECT_EQ(UIController::instance()->currentActiveScreen, ScreenType::SagaMap);
}

TEST_F(RunFlowTest, StoredBoostersAreSpentByTheRunThatUsesThem) {
  StartLevelOne(R"({"DamageDoubler":1,"FreeContinue":0,"CoinDoubler":2})");
  // The order is compared as well: the stored boosters come first and then the three upgrades,
  // which are active without being in the save. FreeContinue is stored as 0, so it is missing
  // here.
  const std::vector<BoosterType> expected = {BoosterType::DamageDoubler, BoosterType::CoinDoubler,
                                             BoosterType::DamageDoublerUpgrade, BoosterType::FreeContinueUpgrade,
                                             BoosterType::CoinDoublerUpgrade};
  EXPECT_EQ(levels().activeBoosters(), expected);
  // One of each used booster is taken from the store: DamageDoubler goes from 1 to 0 and
  // CoinDoubler from 2 to 1.
  EXPECT_EQ(levels().boosters().GetNumBoosters(BoosterType::DamageDoubler), 0);
  EXPECT_EQ(levels().boosters().GetNumBoosters(BoosterType::CoinDoubler), 1);
}

TEST_F(RunFlowTest, QuickKillsCountThoseWithinThreeSeconds) {
  StartLevelOne();
  // Each pair is a wait and the count expected after the kill that follows. The kills fall at 0,
  // 1, 2.5, 2.9 and 7 seconds, so the first four lie within three seconds of each other. The last
  // stands alone, yet quickKills stays at 4 because it keeps the best count.
  const std::pair<double, int> kills[] = {{0, 1}, {1, 2}, {1.5, 3}, {0.4, 4}, {4.1, 4}};
  for (const auto& [wait, reported] : kills) {
    RunSeconds(wait);
    levels().IncrementZombieKillCount();
    EXPECT_EQ(levels().quickKills, reported);
  }
  // The list holds the kills still inside the window. At 7 seconds the four earlier ones have
  // dropped out and one is left.
  EXPECT_EQ(levels().zombieKillTimes.size(), 1u);
}

TEST_F(RunFlowTest, AComboPaysOnlyFromItsLeastCount) {
  StartLevelOne();
  // Four is just below the least count and pays nothing; five reaches it and pays 5 * 10 = 50
  // coins.
  for (const int count : {4, 5}) {
    SCOPED_TRACE(count);
    const int before = CoinsController::instance()->GetCoinsCollected();
    levels().currentZombieKillCount = count;
    levels().zombieKillComboTimeLeft = 0.1f;
    // A step of 0.2 outlasts the 0.1 left, so the combo ends inside this call. The count goes back
    // to 0 whether or not it paid.
    levels().CheckForKillCombos(0.2f);
    EXPECT_EQ(levels().currentZombieKillCount, 0);
    EXPECT_EQ(CoinsController::instance()->GetCoinsCollected() - before, count >= 5 ? count * 10 : 0);
    RunSeconds(1.5);  // the label goes, so the next combo shows
  }
}

}  // namespace
}  // namespace sv
