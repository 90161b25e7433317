/*
 * Drives the slow motion controller through real seconds and reads the result from the global
 * Time. A start eases the scale down, a stop eases it back to 1, and StopTime and ResumeTime lay a
 * pause over either state. RunSeconds counts real time, so waits don't stretch while the game is
 * slowed.
 */
#include "engine/prelude.h"
#include "run/slowmo/slow_mo_controller.h"
#include "support/engine_test.h"

namespace sv {
namespace {

class SlowMoTest : public EngineTest {
 protected:
  SlowMoTest() : slowMo(Spawn("SlowMoController: {}").RequireComponent<SlowMoController>()) {}

  SlowMoController& slowMo;
};

TEST_F(SlowMoTest, TheScaleEasesOnRealTimeAndTheStepFollows) {
  slowMo.StartSlowMo(0.25f, 0.5f, false);
  // Half of the 0.5 s transition gives half of the way from 1 to 0.25: 1 - 0.75 / 2 = 0.625.
  RunSeconds(0.25);
  EXPECT_NEAR(Time::timeScale(), 0.625f, 0.04f);
  // The step takes the scale that its frame began with.
  EXPECT_NEAR(Time::fixedDeltaTime(), 0.625f * Time::STEP_SECONDS, 0.1f * Time::STEP_SECONDS);
  RunSeconds(0.4);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);

  slowMo.StartSlowMo(0.1f, 0.5f, false);
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f) << "a second start is ignored";

  slowMo.StopSlowMo(0.5f);
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(slowMo.isSlowMo);
}

TEST_F(SlowMoTest, APauseStopsTimeAndAResumeReturnsToWhereItWas) {
  int stops = 0, resumes = 0;
  slowMo.EventTimeStopped.Subscribe(&slowMo, [&] { ++stops; });
  slowMo.EventTimeResumed.Subscribe(&slowMo, [&] { ++resumes; });
  slowMo.StartSlowMo(0.25f, 0.5f, false);
  RunSeconds(1);

  slowMo.StopTime();
  RunSeconds(0.2);
  EXPECT_EQ(Time::timeScale(), 0);
  slowMo.ResumeTime(false);
  RunSeconds(0.25);
  EXPECT_NEAR(Time::timeScale(), 0.125f, 0.03f) << "climbing from 0 back to the slow motion";

  slowMo.StopTime();
  // Passing true returns the scale to 1 at once but leaves isSlowMo set.
  slowMo.ResumeTime(true);
  RunFrames();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(slowMo.isSlowMo);
  EXPECT_EQ(stops, 2);
  EXPECT_EQ(resumes, 2);
}

TEST_F(SlowMoTest, ATimedSlowMotionCountsGameTimeUnlessAPauseCancelsIt) {
  slowMo.StartTimedSlowMo(1, 0.25f, 0, 0, false);
  // At a scale of 0.25 these 3.5 real seconds are 0.875 game seconds, short of the one asked for.
  RunSeconds(3.5);
  EXPECT_TRUE(slowMo.isSlowMo) << "one game second is four real ones";
  RunSeconds(1);
  EXPECT_FALSE(slowMo.isSlowMo);

  slowMo.StartTimedSlowMo(1, 0.25f, 0, 0, false);
  slowMo.StopTime();
  slowMo.ResumeTime(false);
  RunSeconds(10);
  EXPECT_TRUE(slowMo.isSlowMo);
}

}  // namespace
}  // namespace sv
