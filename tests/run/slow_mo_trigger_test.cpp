/*
 * Rolls the boulder into a trigger box and watches both the trigger's own state and the controller
 * it drives. TriggerAt places the box with the fields under test, then RollInto launches the
 * boulder at it.
 */
#include "run/slowmo/slow_mo_trigger.h"

#include "../world/boulder/boulder_fixture.h"
#include "run/slowmo/slow_mo_controller.h"

namespace sv {
namespace {

/// The boulder rolls through a trigger on the test ground.
class SlowMoTriggerTest : public BoulderFixture {
 protected:
  SlowMoTriggerTest() : slowMo(Spawn("SlowMoController: {}").RequireComponent<SlowMoController>()) {}

  SlowMoTrigger& TriggerAt(float x, const std::string& fields) {
    // Doubled braces are literal ones for fmt, and fields goes inside the SlowMoTrigger map.
    Node& node = Spawn(fmt::format(
        "{{position: [{}, 1], BoxCollider: {{size: [2, 6], trigger: true}}, SlowMoTrigger: {{{}}}}}", x, fields));
    return node.RequireComponent<SlowMoTrigger>();
  }

  void RollInto(float x) {
    // The box is 2 wide, so its near edge is 2 ahead of the boulder's centre, which at 15 per
    // second takes under 0.14 s.
    body().SetPosition({x - 3, 1.02f});
    body().SetVelocity({15, 0});
  }

  SlowMoController& slowMo;
};

TEST_F(SlowMoTriggerTest, ADurationTriggerSlowsTheRunOnceForItsRealSeconds) {
  SlowMoTrigger& trigger =
      TriggerAt(10, "type: Duration, duration: 1, timeScale: 0.25, slowdownTransitionDuration: 0, minSlowmoSpeed: 0");
  RollInto(10);
  RunSeconds(0.5);
  EXPECT_TRUE(trigger.isActive());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
  RunSeconds(1);
  EXPECT_FALSE(trigger.isActive());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);

  RollInto(10);
  RunSeconds(0.5);
  EXPECT_FALSE(slowMo.isSlowMo) << "it fires once";
}

TEST_F(SlowMoTriggerTest, ASlowBoulderEndsTheSlowMotionAtOnce) {
  // The minimum speed of 30 is twice the launch speed, so the slow motion ends as soon as it is
  // triggered.
  SlowMoTrigger& trigger = TriggerAt(10, "type: SlowOnEnter, timeScale: 0.25, minSlowmoSpeed: 30");
  RollInto(10);
  RunSeconds(0.5);
  EXPECT_TRUE(trigger.isTriggered());
  EXPECT_FALSE(trigger.isActive());
  EXPECT_FALSE(slowMo.isSlowMo);
}

}  // namespace
}  // namespace sv
