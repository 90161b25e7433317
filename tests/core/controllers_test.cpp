/*
 * Checks how a launch and a scene start up, with a small probe component and with whole launches
 * of the game. The probe test spawns a tree and reads the order of initialization back from one
 * shared string. The other tests seed the saved keys through LaunchGame, then read the outcome
 * from StateController, Prefs, the clock or the screens.
 */
#include "core/controllers/state_controller.h"
#include "engine/device/application.h"
#include "gamedata/data_loader.h"
#include "map/saga_map_screen.h"
#include "run/level_controller.h"
#include "support/game_test.h"
#include "ui/screens/ui_controller.h"
#include "world/boulder/boulder.h"

namespace sv {
namespace {

struct InitializedNames : std::string {};

class ProbeController : public BaseController {
 public:
  void Describe(Fields& fields) override { fields("priority", rank); }
  int priority() const override { return rank; }
  // Appending records the order of the calls and would also show a node that was initialized
  // twice.
  void Initialize() override { Global<InitializedNames>() += node().name(); }

  int rank = 0;
};
SV_COMPONENT(ProbeController);

using ControllersTest = GameTest;

// E (20) and C (10) come first by falling priority, then A, B and F, which tie at 0, in
// depth-first tree order. D is inactive and is left out.
TEST_F(ControllersTest, ThePassGoesByPriorityThenByTreeOrder) {
  Spawn(R"(
    ControllersInitializer: {}
    children:
      A: {ProbeController: {}, children: {B: {ProbeController: {}}}}
      C: {ProbeController: {priority: 10}}
      D: {ProbeController: {}, active: false}
      E: {ProbeController: {priority: 20}}
      F: {ProbeController: {}})");
  EXPECT_EQ(Global<InitializedNames>(), "ECABF");
}

TEST_F(ControllersTest, ASessionIsCountedOnceALaunch) {
  LaunchGame({{"SESSION_COUNT", 4}, {"IS_DEMO_MODE", 1}});
  EXPECT_EQ(StateController::instance()->gameState, StateController::State::MainMenu);
  EXPECT_TRUE(StateController::isDemoMode());
  const Ref service = DataLoader::instance();

  // Stopping the clock first shows that the scene load puts the time scale back to 1.
  Time::SetTimeScale(0);
  LoadGameplayScene();
  // The launch turned the stored 4 into 5. The second scene load raises numSceneLoads but not the
  // session count.
  EXPECT_EQ(StateController::sessionCount(), 5);
  EXPECT_EQ(StateController::numSceneLoads(), 2);
  EXPECT_EQ(Time::timeScale(), 1);
  // Inactive nodes are searched too, so a duplicate loader that was merely switched off would
  // still be found.
  EXPECT_EQ(Scenes::FindAll<DataLoader>(Include::Inactive), std::vector{service.get()});

  RelaunchGame();
  EXPECT_EQ(StateController::sessionCount(), 6);
}

TEST_F(ControllersTest, AnUnfinishedFirstGameStartsFromAnEmptySaveButKeepsConsent) {
  LaunchGame({{"TUTORIAL_STATE", 1}, {"LEFT_OVER", 1}, {"ALLOW_PERSONALIZED_ADS_1", 0}});
  EXPECT_EQ(StateController::instance()->gameState, StateController::State::GameRunning);
  EXPECT_FALSE(Prefs::HasKey("LEFT_OVER"));
  EXPECT_FALSE(Prefs::HasKey("TUTORIAL_STATE"));
  // The fallback of 1 differs from the saved 0, so a lost key would fail here.
  EXPECT_EQ(Prefs::GetInt("ALLOW_PERSONALIZED_ADS_1", 1), 0);
}

TEST_F(ControllersTest, AnOldSavesGarageLessonSendsTheHubToTheGarage) {
  LaunchGame({{"TUTORIAL_STATE", static_cast<int>(StateController::TutorialState::Garage)}});
  EXPECT_EQ(StateController::instance()->gameState, StateController::State::MainMenu);
  EXPECT_TRUE(UIController::instance()->screenSagaMap()->forcePlayerToGarage);
}

TEST_F(ControllersTest, LosingFocusPausesOnlyARunWhoseBoulderLives) {
  LaunchGame({{"UNLOCKED_LEVELS", std::string("[1]")},
              {"LEVEL_PROGRESS", std::string("[2.5,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]")}});
  // Returns the time scale seen while the focus was away, and gives the focus back before it
  // returns.
  const auto loseFocus = [this] {
    Application::QueueFocus(false);
    RunFrames();
    const float timeScale = Time::timeScale();
    Application::QueueFocus(true);
    RunFrames();
    return timeScale;
  };
  EXPECT_EQ(loseFocus(), 1);

  // The limit of 300 frames keeps an animation that never ends from hanging the test.
  for (int frame = 0; UIController::instance()->isAnimating() && frame < 300; ++frame) RunFrames();
  LevelController::instance()->RestartSelectedLevel(0);
  WaitForRunStart();
  // Only the flag changes, so one and the same run is measured with a dead boulder and then with a
  // living one.
  Boulder::Instance()->dead = true;
  EXPECT_EQ(loseFocus(), 1);
  Boulder::Instance()->dead = false;
  EXPECT_EQ(loseFocus(), 0);
}

}  // namespace
}  // namespace sv
