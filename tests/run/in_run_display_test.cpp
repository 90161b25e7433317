/*
 * Checks the texts and warnings shown during a run: the combo line with its coins, the fuel
 * warning, the goal counter and the distance. `SetUp` brings each test into a running level 1, and
 * the tests then set the state behind a display directly and read its label. Most displays follow
 * in the next frame, so the number of frames run between a change and a check is part of what is
 * tested.
 */
#include "core/controllers/state_controller.h"
#include "economy/coins_controller.h"
#include "engine/physics/body.h"
#include "engine/text/label.h"
#include "run/display/combo_text.h"
#include "run/display/in_game_screen.h"
#include "run/level_controller.h"
#include "support/game_test.h"
#include "ui/localization/sv_localization.h"
#include "ui/screens/ui_controller.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {
namespace {

/// A run of level 1 by a player who has played it before.
class InRunDisplayTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LaunchGame({{"UNLOCKED_LEVELS", std::string("[1]")},
                {"LEVEL_PROGRESS", std::string("[2.5,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]")}});
    for (int frame = 0; UIController::instance()->isAnimating() && frame < 300; ++frame) RunFrames();
    LevelController::instance()->RestartSelectedLevel(0);
    for (int frame = 0;
         frame < 600 && !(StateController::IsGameRunning() && LevelController::instance()->hasLevelSpawned); ++frame) {
      RunFrames();
    }
    // A fatal failure in `SetUp` makes GoogleTest skip the test body, which would otherwise work
    // on a level that isn't there.
    ASSERT_TRUE(StateController::IsGameRunning());
    RunSeconds(0.5);
  }

  static InGameScreen& hud() { return *UIController::instance()->screenInGame(); }
  static std::string Text(std::string_view path) { return hud().node().Find(path)->RequireComponent<Label>().text(); }
};

TEST_F(InRunDisplayTest, AComboThatComesWhileOneShowsIsDroppedWithItsCoins) {
  CoinsController& wallet = *CoinsController::instance();
  const int before = wallet.GetCoinsCollected();
  hud().comboText->Show("ROLLED OVER! x5", 50, false);
  // This second call comes while the first still shows, so neither its text nor its 70 coins
  // arrive.
  hud().comboText->Show("SMASHED! x5", 70, true);
  EXPECT_EQ(wallet.GetCoinsCollected() - before, 50);
  EXPECT_EQ(Text("Content/HUD/Combo/Label"), "ROLLED OVER! x5 <sprite=0>50");
  RunSeconds(3);
  EXPECT_FALSE(hud().comboText->isShowing());
  hud().comboText->Show("SMASHED! x5", 70, false);
  // 50 from the first combo and 70 from the third make 120; the dropped one would have made it
  // 190.
  EXPECT_EQ(wallet.GetCoinsCollected() - before, 120);
}

TEST_F(InRunDisplayTest, TheFuelWarningStepsFromLowToEmptyOnlyWithoutRefuels) {
  BoulderMotor& motor = Boulder::Instance()->motor();
  Node& warning = *hud().node().Find("Content/HUD/FuelWarning");
  motor.numRefuelsLeft = 1;
  motor.currentFuel = 0;
  RunFrames();
  EXPECT_FALSE(warning.activeSelf()) << "a refuel is on its way";

  motor.numRefuelsLeft = 0;
  // The fuel is emptied again because a frame has run since, in which the motor may have changed
  // it.
  motor.currentFuel = 0;
  RunFrames();
  EXPECT_EQ(hud().fuelWarningType(), InGameScreen::FuelWarningType::Low) << "one frame of the low warning first";
  EXPECT_EQ(Text("Content/HUD/FuelWarning/Label"), SVLocalization::GetTranslation("GAME_FUEL_LOW"));
  RunFrames();
  EXPECT_EQ(hud().fuelWarningType(), InGameScreen::FuelWarningType::Empty);
  EXPECT_EQ(Text("Content/HUD/FuelWarning/Label"), SVLocalization::GetTranslation("GAME_FUEL_EMPTY"));
  LevelController::instance()->playerReviveEvent.Raise();
  // No frame runs in between: the revive event itself hides the warning.
  EXPECT_FALSE(warning.activeSelf());
}

TEST_F(InRunDisplayTest, ASprintHasNoGoalCounterAndARunBehindTheStartShowsNoDistance) {
  EXPECT_FALSE(hud().node().Find("Content/HUD/Goal")->activeSelf());
  Boulder& boulder = *Boulder::Instance();
  // 30 m before the start the plain difference would be -30, but the label must stop at 0.
  boulder.rigid2d().SetPosition({LevelController::instance()->startPoint().x - 30, boulder.rigid2d().position().y});
  RunFrames(2);
  EXPECT_EQ(Text("Content/HUD/Earnings/Distance"), "0" + SVLocalization::GetTranslation("DISTANCE_UNIT"));
}

}  // namespace
}  // namespace sv
