/*
 * Advances one shared set of clocks: BeginFrame adds the frame's time, then NextStep is called
 * until it answers false and takes STEP_SECONDS off the unstepped time for each step. The getters
 * read that same state, and between those calls the scaled ones answer for the current step
 * instead of the frame.
 */
#include "engine/base/time.h"

#include <algorithm>

#include "engine/base/global.h"

namespace sv {
namespace {

// After a stall the game slows down rather than leaping ahead.
constexpr double LONGEST_FRAME_SECONDS = 0.1;

struct Clocks {
  double scaled = 0;
  double unscaled = 0;
  double wall = 0;
  /// Unscaled time that no step has covered yet.
  double unstepped = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  float frameScale = 1;
  int64_t frames = 0;
  bool isInStep = false;
};

Clocks& clocks() { return Global<Clocks>(); }

}  // namespace

float Time::time() { return static_cast<float>(preciseTime()); }
float Time::deltaTime() { return isInStep() ? fixedDeltaTime() : clocks().delta; }
float Time::fixedDeltaTime() { return STEP_SECONDS * clocks().frameScale; }
float Time::unscaledTime() { return static_cast<float>(clocks().unscaled); }
float Time::unscaledDeltaTime() { return clocks().unscaledDelta; }
// With scaled at 10.05 and 0.03 still unstepped at scale 1, the step's time is 10.02.
double Time::preciseTime() { return clocks().scaled - (isInStep() ? clocks().unstepped * clocks().frameScale : 0); }
double Time::preciseUnscaledTime() { return clocks().unscaled; }
int64_t Time::frameCount() { return clocks().frames; }
float Time::timeScale() { return clocks().scale; }
void Time::SetTimeScale(float scale) { clocks().scale = scale > 0 ? scale : 0; }
double Time::wallClock() { return clocks().wall; }
void Time::SetWallClock(double epochSeconds) { clocks().wall = epochSeconds; }
float Time::stepFraction() { return static_cast<float>(clocks().unstepped / STEP_SECONDS); }
bool Time::isInStep() { return clocks().isInStep; }

void Time::BeginFrame(double realSeconds) {
  Clocks& now = clocks();
  const double played = std::min(realSeconds, LONGEST_FRAME_SECONDS);
  ++now.frames;
  now.wall += realSeconds;
  now.unscaled += realSeconds;
  now.unscaledDelta = static_cast<float>(realSeconds);
  // Held for the whole frame, so a SetTimeScale call in a callback cannot change the length of
  // steps already under way.
  now.frameScale = now.scale;
  now.scaled += played * now.scale;
  now.delta = static_cast<float>(played * now.scale);
  // A paused frame stores no time, so resuming brings no burst of steps.
  if (now.scale > 0) now.unstepped += played;
}

bool Time::NextStep() {
  Clocks& now = clocks();
  now.isInStep = now.unstepped >= STEP_SECONDS && now.frameScale > 0 && now.scale > 0;
  // A pause in mid-frame can leave several steps undone. Keeping at most one of them holds
  // stepFraction within 0 to 1.
  now.unstepped = now.isInStep ? now.unstepped - STEP_SECONDS : std::min<double>(now.unstepped, STEP_SECONDS);
  return now.isInStep;
}

}  // namespace sv
