/*
 * Puts a boulder through short stretches of simulation and checks its speed limits, ground
 * sensing, throttle, fuel, jumps, slams, death and revival, touch gestures and follow camera. The
 * tests set state on the body, motor or input, run frames or seconds, and then read the result, so
 * a check placed before the run would see the old state. Counters made with Count watch the events
 * raised on the way. Tests that need a level controller, with or without a level, get it from
 * SpawnLevels.
 */
#include "boulder_fixture.h"
#include "engine/device/display.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "run/levels/death_condition.h"
#include "world/boulder/boulder_sound_controller.h"
#include "world/boulder/camera_follow.h"

namespace sv {
namespace {

class BoulderTest : public BoulderFixture {
 protected:
  /// The run's level controller; with `fuelConsumptionMod`, also the level it has spawned.
  LevelController& SpawnLevels(std::optional<float> fuelConsumptionMod = 1.0f) {
    auto& levels =
        Spawn("LevelController: {levelSetTemplate: LevelSets/MainLevelSet}").RequireComponent<LevelController>();
    // With std::nullopt the controller keeps no current level, which is how the fuel test sets up
    // the time between runs.
    if (fuelConsumptionMod) {
      // Doubled braces are fmt's escape for literal ones, so a mod of 0.5 gives "LevelManager:
      // {fuelConsumptionMod: 0.5}".
      levels.currentLevelManager = Spawn(fmt::format("LevelManager: {{fuelConsumptionMod: {}}}", *fuelConsumptionMod))
                                       .RequireComponent<LevelManager>();
    }
    return levels;
  }
};

TEST_F(BoulderTest, SpeedIsLimitedOnEachAxisByItself) {
  body().SetPosition({0, 50});
  // 90 on both axes is a speed of about 127. A limit of 32 on the length would leave about 22.6 on
  // each axis, whereas a limit on each axis leaves x at 32. The looser bound on y leaves room for
  // what gravity takes off in three frames.
  body().SetVelocity({90, 90});
  RunFrames(3);
  EXPECT_FLOAT_EQ(body().velocity().x, 32);
  EXPECT_NEAR(body().velocity().y, 31, 1);
}

TEST_F(BoulderTest, ACeilingIsNotGround) {
  EXPECT_TRUE(boulder().grounded);
  // The block's underside is at 21.55 - 0.5 = 21.05, so a boulder centred at y 20 has it 1.05
  // above its centre, about as near as the ground is when it rests at 1.02.
  Spawn("{tag: Destructible, layer: Destructible, position: [0, 21.55], BoxCollider: {size: [4, 1]}}");
  // Without gravity the boulder stays under the block for the five frames instead of falling away
  // from it.
  body().SetGravityScale(0);
  body().SetPosition({0, 20});
  RunFrames(5);
  EXPECT_FALSE(boulder().grounded);
  EXPECT_NEAR(boulder().RaycastToGround()->distance, 20, 0.1);

  const auto landings = Count(boulder().EventLanded);
  // The block's top is at 22.05, again 1.05 from the centre but now below it. The same block
  // therefore counts as ground, and the five frames on it make a single landing.
  body().SetPosition({0, 23.1f});
  RunFrames(5);
  EXPECT_TRUE(boulder().grounded);
  EXPECT_EQ(*landings, 1);
}

TEST_F(BoulderTest, TheThrottleRampsTurnsAtOnceAndOnlyEasesOnTheGround) {
  Hold(1);
  RunSeconds(2);
  // Two seconds of holding bring the throttle to about 2, a rise of one a second. Released on the
  // ground it eases twice as fast, from 2 to 1 in half a second.
  EXPECT_NEAR(motor().throttle(), 2, 0.03);
  EXPECT_GT(body().velocity().x, 7);

  Hold(0);
  RunSeconds(0.5);
  EXPECT_NEAR(motor().throttle(), 1, 0.06);
  // With its fall limited to 32, the boulder drops at most 16 in the half second, so it stays
  // airborne throughout and the throttle must keep its 1.
  body().SetPosition({0, 50});
  RunSeconds(0.5);
  EXPECT_NEAR(motor().throttle(), 1, 0.06);

  // Turning drops what was left of the old direction: 0.2 s of ramp from zero gives -0.2, while a
  // ramp down from 1 would still stand at 0.8.
  Hold(-1);
  RunSeconds(0.2);
  EXPECT_NEAR(motor().throttle(), -0.2, 0.03);
}

TEST_F(BoulderTest, TheDroneComesBeforeTheTankIsDryAndThenTheEngineStops) {
  SpawnLevels();
  // Going by the fuel test below, rate 1 burns 2.5 a second, so 0.2 s would take 5.2 to about 4.7.
  // The refuel has come by then, with the tank far from empty.
  motor().currentFuel = 5.2f;
  motor().numRefuelsLeft = 1;
  Hold(1);
  RunSeconds(0.2);
  EXPECT_EQ(motor().numRefuelsLeft, 0);
  EXPECT_GT(motor().currentFuel, motor().totalFuel - 1);

  // No refuel is left, so 0.1 lasts about 0.04 s. The exact zero below shows that the tank stops
  // there and does not go negative.
  motor().currentFuel = 0.1f;
  RunSeconds(0.2);
  EXPECT_EQ(motor().currentFuel, 0);
  EXPECT_TRUE(motor().isFuelEmpty());
  // Read before the jump request, so that any speed gained from the jump or from the throttle
  // still held would fail the check.
  const float speed = body().speed();
  motor().JumpButtonPressed();
  RunSeconds(0.5);
  EXPECT_LT(body().speed(), speed);
}

// With the tank dry from the start, the drone still comes for each refuel, so the tank ends up empty for good and the
// avalanche can end the run.
TEST_F(BoulderTest, ADryTankStillSpendsItsRefuels) {
  motor().totalFuel = 0;
  motor().currentFuel = 0;
  motor().numRefuelsLeft = 2;
  Hold(1);
  RunSeconds(0.2);
  EXPECT_EQ(motor().numRefuelsLeft, 0);
  EXPECT_TRUE(motor().isFuelEmpty());
}

// Only a level burns fuel, at its own rate; the drone comes to a low tank with or without one.
TEST_F(BoulderTest, FuelBurnsOnlyInALevelAndTheDroneComesEitherWay) {
  struct Case {
    const char* scene;
    bool hasLevelController;
    std::optional<float> fuelConsumptionMod;
    // Fuel burnt in a second at a held throttle: 5 at twice the rate means 2.5 at rate 1.
    float burntASecond;
  };
  const Case cases[] = {
      {"no level controller", false, std::nullopt, 0},
      {"a level controller between runs", true, std::nullopt, 0},
      {"a level at twice the rate", true, 2.0f, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    if (c.hasLevelController) {
      SpawnLevels(c.fuelConsumptionMod);
      RunFrames(1);
    }
    motor().currentFuel = 20;
    motor().numRefuelsLeft = 1;
    Hold(1);
    RunSeconds(1);
    EXPECT_NEAR(motor().currentFuel, 20 - c.burntASecond, 0.2f);
    EXPECT_EQ(motor().numRefuelsLeft, 1);

    motor().currentFuel = 4;
    RunSeconds(0.1);
    EXPECT_EQ(motor().numRefuelsLeft, 0);
    // The tolerance covers what may burn within the 0.1 s after the refuel: 0.55 at 5 a second,
    // and 0.05 where nothing burns.
    EXPECT_NEAR(motor().currentFuel, motor().totalFuel, c.burntASecond * 0.1f + 0.05f);
    Hold(0);
    if (c.hasLevelController) {
      // The level is reached through its controller, so it has to be destroyed first. With both
      // gone, the next case starts without them.
      LevelController& levels = *LevelController::instance();
      if (levels.currentLevelManager) Destroy(levels.currentLevelManager->node());
      Destroy(levels.node());
      RunFrames(1);
    }
  }
}

TEST_F(BoulderTest, AJumpNeedsFootingAndIsWeakerDuringItsCooldown) {
  const auto requests = Count(motor().EventSwipeUp);
  // The jump changes the velocity within the call, so the gain is measured with no frame in
  // between and gravity has no part in it.
  const auto gainOfJump = [] {
    const float before = body().velocity().y;
    motor().JumpButtonPressed();
    return body().velocity().y - before;
  };
  const float fullJump = gainOfJump();
  EXPECT_GT(fullJump, 10);
  EXPECT_EQ(gainOfJump(), 0) << "cooling down";
  RunSeconds(0.7);
  EXPECT_EQ(gainOfJump(), 0) << "in the air";
  // A refused jump raises the event too: three requests, one jump.
  EXPECT_EQ(*requests, 3);

  RunSeconds(1.5);
  // Lifted off the ground, it has been without footing for just 0.1 s, which still allows a full
  // jump. After 0.7 s in the air, above, it no longer did.
  body().SetPosition({0, 10});
  RunSeconds(0.1);
  EXPECT_NEAR(gainOfJump(), fullJump, 0.01) << "just off the ground";

  body().SetPosition({0, 1.02f});
  body().SetVelocity({0, 0});
  // The cooldown runs from the jump just made. At nine tenths of it a jump is granted again, with
  // about nine tenths of the full gain.
  RunSeconds(motor().jumpCooldownDuration * 0.9);
  EXPECT_NEAR(gainOfJump(), fullJump * 0.9, 0.3);
}

TEST_F(BoulderTest, ASlamDrivesDownUntilItLandsOrACannonCatchesIt) {
  body().SetPosition({0, 10});
  RunFrames(3);
  motor().Slam(300, 5, 1, 1);
  RunSeconds(0.2);
  EXPECT_LT(body().velocity().y, -30);
  // From y 10 at more than 30 a second the ground is about a third of a second away, so the slam
  // has landed by now.
  RunSeconds(0.4);
  EXPECT_FALSE(motor().isSlamming);

  const auto grabs = Count(boulder().EventCannonHeld);
  motor().Slam(300, 5, 1, 1);
  // The first catch ends the slam. The second finds the boulder already held, so the event is
  // counted once.
  boulder().SetHeldByCannon(true);
  boulder().SetHeldByCannon(true);
  EXPECT_FALSE(motor().isSlamming);
  EXPECT_EQ(*grabs, 1);
}

// Between runs, or on a boulder with no engine voice, muting the engine does nothing.
TEST_F(BoulderTest, MutingAnEngineThatIsNotThereDoesNothing) {
  Destroy(*boulder().node().GetComponentInChildren<BoulderSoundController>());
  RunFrames(1);
  EXPECT_NO_THROW(BoulderSoundController::MuteEngine(true));
  EXPECT_NO_THROW(boulder().SetDead(false, 1, DeathCondition::Explode));
  EXPECT_TRUE(boulder().dead);
}

// The power ball's glow shows exactly while it runs, whatever it was authored as.
TEST_F(BoulderTest, APowerBallCheckWithoutADamageDoublerLeavesTheGlowOff) {
  LevelController& levels = SpawnLevels();
  Boulder& other = *Spawn("{from: World/Boulder/Player, position: [20, 1.02]}").GetComponentInChildren<Boulder>();
  RunFrames(1);
  Node& glow = *other.node().Find("Upright/PowerBall");
  // Switched on by hand in place of a glow authored as on; raising the event makes the boulder
  // check its power ball and put the glow out.
  glow.SetActive(true);
  levels.EventBoostersActivate.Raise();
  EXPECT_FALSE(other.isPowerBallActive());
  EXPECT_FALSE(glow.activeSelf());
}

TEST_F(BoulderTest, DiesOnceAndOnlyInARunAndAContinueBringsAllOfItBack) {
  StateController::instance()->gameState = StateController::State::GameCompleted;
  boulder().SetDead(false, 1, DeathCondition::Explode);
  EXPECT_FALSE(boulder().dead);

  StateController::instance()->gameState = StateController::State::GameRunning;
  boulder().SetDead(false, 1, DeathCondition::Explode);
  // The blast adds nodes at the scene's root, so an unchanged count after the second call shows
  // that there was no second blast.
  const int nodesAfterOneBlast = Scenes::root().childCount();
  boulder().SetDead(false, 1, DeathCondition::Explode);
  EXPECT_EQ(Scenes::root().childCount(), nodesAfterOneBlast);
  EXPECT_FALSE(boulder().linkedObjects.at(0)->activeSelf());
  motor().JumpButtonPressed();
  EXPECT_EQ(motor().jumpCooldownProgress(), 0);

  // Switching physics off first gives Revive that to undo as well; without it the boulder could
  // not pick up speed below.
  boulder().DisablePhysics();
  boulder().Revive();
  Hold(1);
  RunSeconds(1);
  EXPECT_TRUE(boulder().linkedObjects.at(0)->activeSelf());
  EXPECT_GT(body().velocity().x, 3);
}

TEST_F(BoulderTest, TwoRestingFingersMakeNoSwipeAndAFlickUpJumps) {
  BoulderInputController& input = boulder().input();
  const auto lefts = Count(input.EventSwipeLeft), rights = Count(input.EventSwipeRight);
  const auto downs = Count(input.EventSwipeDown), doubleTaps = Count(input.EventDoubleTap);
  // Frames run after each queued touch, so that the phases of a gesture arrive one after another.
  const auto touch = [this](int finger, TouchPhase phase, Vec2 position) {
    Input::QueueTouch(finger, phase, position);
    RunFrames();
  };
  // The fingers rest 1100 apart; taken for the travel of one finger, that distance would read as a
  // swipe.
  touch(0, TouchPhase::Began, {100, 300});
  touch(1, TouchPhase::Began, {1200, 300});
  RunFrames(20);
  EXPECT_EQ(*lefts + *rights + *downs, 0);
  EXPECT_TRUE(input.isPushing);

  // 300 to the right against 200 down, so the larger, sideways part decides the direction.
  touch(0, TouchPhase::Moved, {400, 100});
  RunFrames(10);
  EXPECT_EQ(*rights, 5) << "for as long as the move is among the last five";
  EXPECT_EQ(*downs, 0) << "sideways wins";
  touch(0, TouchPhase::Ended, {400, 100});

  touch(1, TouchPhase::Moved, {1200, 450});
  touch(1, TouchPhase::Ended, {1200, 450});
  EXPECT_GT(body().velocity().y, 5);
  EXPECT_FALSE(input.isPushing);

  for (int tap = 0; tap < 3; ++tap) {
    touch(0, TouchPhase::Began, {600, 300});
    touch(0, TouchPhase::Ended, {600, 300});
    // The counts after the three taps are 0, 1 and 2: a third quick tap pairs with the second,
    // without needing a fresh pair.
    EXPECT_EQ(*doubleTaps, tap);
  }
}

TEST_F(BoulderTest, TheCameraKeepsItInViewAtTopSpeedOnEveryScreen) {
  auto& follow = Spawn("from: Game/Camera").RequireComponent<CameraFollow>();
  follow.SetTarget(boulder().node());
  for (const int width : {800, 1400}) {
    Display::SetSize(width, 600);
    body().SetPosition({600, 0});
    follow.SnapToBoulder();
    for (int frame = 0; frame < 240; ++frame) {
      // Frames 0 to 99 go right and down, 100 to 149 right and up, and 150 to 239 left and up. The
      // sudden reversals are the hardest moments for a camera that trails its target.
      body().SetVelocity({frame < 150 ? 90 : -90, frame < 100 ? -90 : 90});
      RunFrames();
      // Expanding by -1 shrinks the view by 1 on each side, so the boulder's centre must keep that
      // margin from the edge.
      ASSERT_TRUE(follow.cam().VisibleArea().Expanded(-1).Contains(boulder().transform().position())) << frame;
    }
  }
}

}  // namespace
}  // namespace sv
