#include "support/game_test.h"

#include "core/controllers/state_controller.h"

namespace sv {

void GameTest::LaunchGame(const Prefs::Values& save) {
  if (!Prefs::HasKey(StateController::TUTORIAL_STATE_KEY)) {
    Prefs::SetInt(StateController::TUTORIAL_STATE_KEY, static_cast<int>(StateController::TutorialState::Done));
  }
  for (const auto& [key, value] : save) Prefs::Set(key, value);
  LoadGameplayScene();
}

void GameTest::RelaunchGame() {
  Relaunch();
  LoadGameplayScene();
}

void GameTest::LoadGameplayScene() {
  Scenes::Load("Scarvale");
  // One frame ends with the load, and the scene starts in the next.
  RunFrames(2 + StateController::SECONDARY_INIT_DELAY);
}

}  // namespace sv
