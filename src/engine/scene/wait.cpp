/*
 * Builds the conditions on which a waiting coroutine goes on, and tests whether they hold. Each
 * maker sets just the fields that its wait needs; the defaults of the others hold nothing back, so
 * one test serves every kind of wait.
 */
#include "engine/scene/wait.h"

#include "engine/base/time.h"

namespace sv {
namespace {

// Frames that add up to the wait exactly must not need one more for a rounding error.
constexpr double SLACK_SECONDS = 1e-6;

}  // namespace

bool Wait::IsOver() const {
  return Time::frameCount() >= frame && Time::preciseTime() + SLACK_SECONDS >= scaledTime &&
         Time::preciseUnscaledTime() + SLACK_SECONDS >= unscaledTime && (!condition || condition());
}

Wait Frames(int count) { return {.frame = Time::frameCount() + count}; }

// Seconds(0) still lasts until the next frame, because the frame number has to advance by one as
// well.
Wait Seconds(float seconds) { return {.frame = Time::frameCount() + 1, .scaledTime = Time::preciseTime() + seconds}; }

Wait RealSeconds(float seconds) {
  return {.frame = Time::frameCount() + 1, .unscaledTime = Time::preciseUnscaledTime() + seconds};
}

Wait NextStep() { return {.point = ResumePoint::AfterStep}; }

Wait EndOfFrame() { return {.point = ResumePoint::EndOfFrame}; }

Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

}  // namespace sv
