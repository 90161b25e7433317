/*
 * Checks the cheats of the run panel: speed, zoom, killing the player, removing the avalanche and
 * hiding the backdrop. The time slider is tested on a small panel of its own, whose closing
 * applies the speed, beside the SlowMoController that stops and resumes time. The other controls
 * are found in a run of level 1, where a test taps one, lets game time pass where needed and reads
 * the outcome from the level, the game state or the camera.
 */
#include "core/controllers/state_controller.h"
#include "debug/run/bg_toggle_button.h"
#include "debug/run/camera_zoom_slider.h"
#include "debug/run/kill_avalanche_button.h"
#include "debug/run/kill_player_button.h"
#include "debug/run/time_scale_slider.h"
#include "engine/content/content.h"
#include "engine/physics/body.h"
#include "engine/text/label.h"
#include "engine/ui/controls/slider.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "run/level_one_run.h"
#include "run/levels/death_condition.h"
#include "run/slowmo/slow_mo_controller.h"
#include "support/engine_test.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"
#include "world/boulder/camera_follow.h"
#include "world/enemies/zombie_wall.h"
#include "world/objects/doomwall.h"
#include "world/objects/hazards/heavy_fuel_wall.h"

namespace sv {
namespace {

using State = StateController::State;

TEST(DebugScaleSliderTest, EachHalfRunsStraightFromItsEndToExactlyOneInTheMiddle) {
  // The middle is 1 whatever the ends: 0.25 is halfway from 0.2 to 1, which is 0.6, and 0.75 is
  // halfway from 1 to 4, which is 2.5.
  const struct {
    float value, expected;
  } cases[] = {{0, 0.2f}, {0.25f, 0.6f}, {0.5f, 1}, {0.75f, 2.5f}, {1, 4}};
  for (const auto& [value, expected] : cases) {
    EXPECT_FLOAT_EQ(DebugScaleSlider::Map(value, 0.2f, 4), expected) << value;
  }
}

/// The time slider on a panel of its own, over a scene with the run's time keeper.
class TimeScaleSliderTest : public EngineTest {
 protected:
  // The panel starts inactive, so the slider component is first enabled in Open(). The slider and
  // label are looked up inside the panel, so `panel` has to stay declared before them: members are
  // initialised in declaration order.
  TimeScaleSliderTest()
      : slowMo(Spawn("SlowMoController: {}").RequireComponent<SlowMoController>()),
        panel(Spawn(R"(
active: false
children:
  Time:
    Slider: {}
    TimeScaleSlider: {text: ./Label, minTimeScale: 0.1, maxTimeScale: 3}
    children:
      Label: {Label: {}}
)")),
        slider(panel.Find("Time")->RequireComponent<Slider>()),
        label(panel.Find("Time/Label")->RequireComponent<Label>()) {}

  void Open() {
    panel.SetActive(true);
    RunFrames();
  }
  void Close() {
    panel.SetActive(false);
    RunFrames();
  }

  SlowMoController& slowMo;
  Node& panel;
  Slider& slider;
  Label& label;
};

TEST_F(TimeScaleSliderTest, ClosingThePanelAppliesTheSpeedItWasLeftAtEvenWhenUntouched) {
  Time::SetTimeScale(0.4f);
  Open();
  EXPECT_EQ(slider.value(), 0.5f);
  EXPECT_EQ(label.text(), "Time Scale: x1.00");
  Close();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), slowMo.defaultFixedDeltaTime());

  Open();
  // 0.25 lies halfway from the minimum 0.1 to 1, so 0.1 + 0.5 * 0.9 = 0.55. On closing, the fixed
  // step shrinks by the same factor.
  slider.SetValue(0.25f);
  RunSeconds(0.5);
  EXPECT_EQ(label.text(), "Time Scale: x0.55");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "not while the panel is open";
  Close();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.55f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.55f * slowMo.defaultFixedDeltaTime());
}

TEST_F(TimeScaleSliderTest, APauseAndTheScenesEndKeepTheirOwnSpeed) {
  Open();
  slider.SetValue(1);
  EXPECT_EQ(label.text(), "Time Scale: x3.00");
  slowMo.StopTime();
  Close();
  EXPECT_EQ(Time::timeScale(), 0) << "the pause holds";

  slowMo.ResumeTime(true);
  Open();
  // The panel goes away while open, which must not count as closing it.
  Destroy(panel);
  RunFrames();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "nothing is handed to the next scene";
}

TEST_F(TimeScaleSliderTest, ASliderThatWouldStopTimeOrRunBackwardsIsRefused) {
  // Each set breaks one limit at its edge: the minimum has to lie above 0 and below 1, and the
  // maximum above 1.
  const char* const limits[] = {"{minTimeScale: 0, maxTimeScale: 3}", "{minTimeScale: 1, maxTimeScale: 3}",
                                "{minTimeScale: 0.5, maxTimeScale: 1}"};
  for (const char* fields : limits) {
    SCOPED_TRACE(fields);
    TimeScaleSlider& bad = Spawn(fmt::format("TimeScaleSlider: {}", fields)).RequireComponent<TimeScaleSlider>();
    EXPECT_THROW(bad.Validate(), std::invalid_argument);
  }
}

/// The run panel of a run of level 1.
class RunCheatsTest : public LevelOneRun {
 protected:
  // Looks among inactive nodes too, as the panel need not be open, and throws instead of
  // dereferencing null when the control is not there.
  template <class T>
  static T& Control() {
    T* control = Scenes::Find<T>(Include::Inactive);
    if (!control) throw std::logic_error("the run panel lacks a control");
    return *control;
  }
  static LevelController& levels() { return *LevelController::instance(); }
  static State state() { return StateController::instance()->gameState; }
  // The lift of 40 leaves room for ground that is higher at the new place.
  static void PlaceBoulderAt(float x) {
    Body& body = Boulder::Instance()->rigid2d();
    body.SetPosition({x, body.position().y + 40});
  }
};

TEST_F(RunCheatsTest, TheKillButtonEndsARunTheUsualWayButNeverAWonOne) {
  // The ending comes between 1 and 2.5 seconds after the tap, so it is checked on both sides.
  Control<KillPlayerButton>().OnClick();
  RunSeconds(1);
  EXPECT_EQ(state(), State::GameRunning) << "the boulder has a moment to burst";
  RunSeconds(1.5);
  EXPECT_EQ(levels().deathCondition, DeathCondition::Explode);
  EXPECT_NE(state(), State::GameRunning);
}

TEST_F(RunCheatsTest, AWonRunKeepsItsEnding) {
  PlaceBoulderAt(levels().finishLine()->transform().position().x + 1);
  RunSeconds(0.5);
  ASSERT_EQ(state(), State::GameCompleted);
  Control<KillPlayerButton>().OnClick();
  // Within 2.5 seconds a tapped kill has ended a running game in the test above, so an ending that
  // came late would show here.
  RunSeconds(2.5);
  EXPECT_EQ(state(), State::GameCompleted);
  EXPECT_EQ(levels().deathCondition, DeathCondition::Cleared);
}

TEST_F(RunCheatsTest, ARunWithoutItsAvalancheCanStillBeWon) {
  ASSERT_TRUE(levels().doomwall);
  Control<KillAvalancheButton>().OnClick();
  // The second tap comes before a frame has run, the third after the avalanche is gone; the run
  // has to survive both.
  Control<KillAvalancheButton>().OnClick();
  RunFrames();
  EXPECT_FALSE(levels().doomwall);
  Control<KillAvalancheButton>().OnClick();
  EXPECT_TRUE(Logged("[KillAvalancheButton] There is no avalanche."));

  PlaceBoulderAt(levels().finishLine()->transform().position().x + 1);
  RunSeconds(3);
  EXPECT_EQ(state(), State::GameCompleted);
  EXPECT_EQ(levels().deathCondition, DeathCondition::Cleared);
}

TEST_F(RunCheatsTest, TheWallsThatHoldOrFreeTheAvalancheGoOnWithoutIt) {
  Control<KillAvalancheButton>().OnClick();
  RunFrames();
  Node& level = LevelController::instance()->currentLevelManager->node();
  const Vec2 ahead = Boulder::Instance()->transform().position() + Vec2(30, 0);
  ZombieWall& zombies = Instantiate(*Content::FindTemplate("World/Zombies/Wall"), {.parent = &level, .position = ahead})
                            .RequireComponent<ZombieWall>();
  HeavyFuelWall& fuel = Instantiate(*Content::FindTemplate("World/Hazards/HeavyFuelWall"), {.parent = &level})
                            .RequireComponent<HeavyFuelWall>();
  RunFrames();
  zombies.ApplyDamage(1);
  zombies.Kill();
  fuel.PointOfNoReturn();
  RunSeconds(1);
  EXPECT_EQ(Boulder::Instance()->motor().currentFuel, HeavyFuelWall::FUEL) << "the wall's fuel still comes";
}

TEST_F(RunCheatsTest, TheZoomFollowsTheSliderAtOnce) {
  CameraZoomSlider& zoom = Control<CameraZoomSlider>();
  // Every parent is switched on as well, since a node is active in the scene only if all above it
  // are.
  for (Node* node = &zoom.node(); node; node = node->parent()) node->SetActive(true);
  RunFrames();
  EXPECT_FLOAT_EQ(CameraFollow::Instance()->zoomMultiplier, 1);
  zoom.node().RequireComponent<Slider>().SetValue(1);
  EXPECT_GT(zoom.scale(), 1);
  EXPECT_FLOAT_EQ(CameraFollow::Instance()->zoomMultiplier, zoom.scale());
}

TEST_F(RunCheatsTest, TheBackgroundsAllFollowTheFirst) {
  BGToggleButton& toggle = Control<BGToggleButton>();
  Node& first = *Scenes::FindNode("ParallaxManager");
  Node& second = *Scenes::FindNode("Sky");
  // The two start out different so that a plain flip of each would show: it would turn the second
  // on, while following the first turns both off.
  second.SetActive(false);
  toggle.OnClick();
  EXPECT_FALSE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  EXPECT_EQ(toggle.node().Find("Face/Label")->RequireComponent<Label>().text(), "Backdrop: OFF") << "by the first";
  toggle.OnClick();
  EXPECT_TRUE(first.activeSelf());
  EXPECT_TRUE(second.activeSelf());
}

}  // namespace
}  // namespace sv
