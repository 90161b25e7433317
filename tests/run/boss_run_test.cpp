// Level 7's boss: its fall wins the run, and the run ends once, whatever comes first during that fall.

#include "core/controllers/state_controller.h"
#include "engine/physics/body.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "support/game_test.h"
#include "ui/screens/ui_controller.h"
#include "world/boulder/boulder.h"
#include "world/enemies/drone_boss.h"

namespace sv {
namespace {

using State = StateController::State;

// The tests differ only in what happens between the drone's last hit and the end of its fall. Each
// one ends on the shared counter `ends`, which must stand at exactly one.
class BossRunTest : public GameTest {
 protected:
  void StartBossLevel() {
    LaunchGame({{"UNLOCKED_LEVELS", std::string("[1,2,3,4,5,6,7]")},
                {"COMPLETED_LEVELS", std::string("[1,2,3,4,5,6]")},
                {"LEVEL_PROGRESS", std::string("[9,6,9,6,9,7,-1,-1,-1,-1,-1]")}});
    for (int frame = 0; UIController::instance()->isAnimating() && frame < 300; ++frame) RunFrames();
    levels().RestartSelectedLevel(0);
    // Throwing leaves the whole test, while a fatal assertion in a helper would return from the
    // helper alone and let the test go on without a level.
    for (int frame = 0; !(IsRunning() && levels().currentLevelManager); ++frame) {
      if (frame > 600) throw std::runtime_error("the run never starts");
      RunFrames();
    }
    RunSeconds(0.5);
    // Wins and deaths go into one counter, so a win that follows a death shows up as 2 just as a
    // repeated win would. Only ends after this point count.
    levels().playerWinEvent.Subscribe(&levels(), [this] { ++ends; });
    levels().playerDeadEvent.Subscribe(&levels(), [this] { ++ends; });
  }

  /// Three rams, each once the drone can be hurt again: its fall has begun.
  void BringDown() {
    DroneBoss& drone = boss();
    for (int ram = 0; ram < DroneBoss::STARTING_HP; ++ram) {
      // The state is set anew before every ram, so whatever the drone did during the last cooldown
      // doesn't decide how the hit finds it.
      drone.SetState(DroneBoss::DroneState::IdleOverPlayer);
      drone.Hit();
      // The wait follows the last ram too, so the caller gets the level back with that much of the
      // fall already played.
      RunSeconds(DroneBoss::HIT_COOLDOWN + 0.1);
      if (drone.dead) break;
    }
    ASSERT_TRUE(drone.dead);
  }

  static bool IsRunning() { return StateController::IsGameRunning() && LevelController::instance()->hasLevelSpawned; }
  static LevelController& levels() { return *LevelController::instance(); }
  static DroneBoss& boss() { return *levels().currentLevelManager->boss; }
  static State state() { return StateController::instance()->gameState; }

  int ends = 0;
};

TEST_F(BossRunTest, ThreeRamsAndTheFallWinTheRun) {
  StartBossLevel();
  ASSERT_EQ(levels().currentLevelManager->goal, LevelGoal::Boss);
  BringDown();
  EXPECT_EQ(state(), State::GameCompleted) << "the fall ended within the last cooldown";
  EXPECT_EQ(levels().deathCondition, DeathCondition::Cleared);
  Boulder::Instance()->SetDead(false, 0, DeathCondition::Avalanche);
  RunSeconds(3);
  EXPECT_EQ(state(), State::GameCompleted) << "a death after the win loses nothing";
  EXPECT_EQ(ends, 1);
}

TEST_F(BossRunTest, ADeathDuringTheFallEndsTheRunOnce) {
  StartBossLevel();
  DroneBoss& drone = boss();
  drone.SetState(DroneBoss::DroneState::IdleOverPlayer);
  // With one point left a single hit starts the fall, and no cooldown is waited out, so the death
  // below comes while the drone is still falling.
  drone.hp = 1;
  drone.Hit();
  Boulder::Instance()->SetDead(false, 0.5f, DeathCondition::Avalanche);
  RunSeconds(4);
  EXPECT_EQ(state(), State::GameOver);
  EXPECT_EQ(ends, 1) << "the fall's end wins no run that is over";
}

TEST_F(BossRunTest, TheFinishDuringTheFallWinsOnce) {
  StartBossLevel();
  DroneBoss& drone = boss();
  drone.SetState(DroneBoss::DroneState::IdleOverPlayer);
  drone.hp = 1;
  drone.Hit();
  Boulder& boulder = *Boulder::Instance();
  // Half a metre past the line, with only three frames to notice it, the win has to come from the
  // finish. The four seconds after that let the fall end as well.
  boulder.rigid2d().SetPosition(levels().finishLine()->transform().position() + Vec2(0.5f, 0));
  RunFrames(3);
  EXPECT_EQ(state(), State::GameCompleted) << "at the finish with the drone down";
  RunSeconds(4);
  EXPECT_EQ(ends, 1);
}

TEST_F(BossRunTest, TheFinishWithTheDroneUpLosesWithItsTip) {
  StartBossLevel();
  Boulder::Instance()->rigid2d().SetPosition(levels().finishLine()->transform().position() + Vec2(0.5f, 0));
  RunFrames(3);
  EXPECT_EQ(state(), State::GameOver);
  EXPECT_EQ(levels().deathCondition, DeathCondition::FailedBossKill);
  EXPECT_EQ(levels().resultsTip, ResultsTip::Boss);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace sv
