#pragma once

#include "core/controllers/state_controller.h"
#include "run/level_controller.h"
#include "support/game_test.h"
#include "ui/screens/ui_controller.h"

namespace sv {

/// A run of level 1 under way, by a player for whom level 1 is the furthest unlocked.
class LevelOneRun : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LaunchGame({{"UNLOCKED_LEVELS", std::string("[1]")}});
    for (int frame = 0; UIController::instance()->isAnimating() && frame < 300; ++frame) RunFrames();
    LevelController::instance()->RestartSelectedLevel(0);
    for (int frame = 0;
         frame < 600 && !(StateController::IsGameRunning() && LevelController::instance()->hasLevelSpawned); ++frame) {
      RunFrames();
    }
    ASSERT_TRUE(StateController::IsGameRunning());
    RunSeconds(0.5);
  }
};

}  // namespace sv
