/*
 * Brings the game from its first scene to a playable state by running frames until a condition
 * holds. Each wait has a limit and throws beyond it, so a stuck start ends the test with a message
 * instead of hanging it.
 */
#include "support/game_test.h"

#include "core/controllers/state_controller.h"
#include "engine/device/application_settings.h"
#include "engine/net/network.h"
#include "liveops/events/events_controller.h"
#include "run/level_controller.h"

namespace sv {
namespace {

constexpr int START_FRAMES = 1 + StateController::SECONDARY_INIT_DELAY;
/// With the cutscene.
constexpr double LONGEST_START_SECONDS = 15;

}  // namespace

void GameTest::LaunchGame(const Prefs::Values& save) {
  // The default goes in before the given values, so a tutorial state in the save overrides it, and
  // one set earlier through Prefs is kept.
  if (!Prefs::HasKey(StateController::TUTORIAL_STATE_KEY)) {
    Prefs::SetInt(StateController::TUTORIAL_STATE_KEY, static_cast<int>(StateController::TutorialState::Done));
  }
  for (const auto& [key, value] : save) Prefs::Set(key, value);
  StartUp();
}

void GameTest::RelaunchGame() {
  Relaunch();
  StartUp();
}

void GameTest::LoadGameplayScene() {
  Scenes::Load("Scarvale");
  RunFrames(1 + START_FRAMES);
}

void GameTest::StartUp() {
  Network::SetReachable(isOnline);
  Scenes::Load(ApplicationSettings::Get().firstScene);
  for (int frame = 0; Scenes::activeName() != "Scarvale"; ++frame) {
    // At 60 frames a second this allows 900 frames.
    if (frame * FRAME_SECONDS > LONGEST_START_SECONDS) throw std::runtime_error("the game never starts");
    RunFrames();
  }
  RunFrames(START_FRAMES);
}

void GameTest::SettleEvents() {
  for (int frame = 0;; ++frame) {
    // Fetched anew on each turn, as the controller may not exist yet.
    const EventsController* events = EventsController::instance();
    if (events && events->isEventActive() && !events->isLoading()) return;
    if (frame * FRAME_SECONDS > LONGEST_START_SECONDS) throw std::runtime_error("the event never starts");
    RunFrames();
  }
}

void GameTest::WaitForRunStart() {
  for (int frame = 0;; ++frame) {
    const StateController* state = StateController::instance();
    const LevelController* levels = LevelController::instance();
    // Both conditions are needed: the state may say running while the level isn't spawned.
    if (state && levels && state->gameState == StateController::State::GameRunning && levels->hasLevelSpawned) break;
    if (frame > 600) throw std::runtime_error("the run never starts");
    RunFrames();
  }
  RunSeconds(0.5);
}

}  // namespace sv
