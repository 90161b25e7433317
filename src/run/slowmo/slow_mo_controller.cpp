/*
 * Sets the global time scale for pauses and slow motion. One routine eases the scale, and a second
 * can wrap a start and a stop around a wait; a stop of time cancels both. `isSlowMo` stays set
 * through a pause, and the last target and duration are kept, so `ResumeTime` can ease back into
 * the slow motion. The two events tell others of stops and resumes, and `HoldTime` uses the second
 * of them to stop time again.
 */
#include "run/slowmo/slow_mo_controller.h"

#include "engine/prelude.h"
#include "engine/scene/wait.h"
#include "run/display/black_bars.h"
#include "run/display/in_game_screen.h"
#include "ui/screens/ui_controller.h"
#include "world/boulder/camera_follow.h"

namespace sv {

SV_COMPONENT(SlowMoController);

namespace {

/// A step shorter than this is taken for a mistake.
constexpr float SHORTEST_STEP = 0.005f;
constexpr float FALLBACK_STEP = 0.02f;

Ref<InGameScreen> InGameScreenOfScene() {
  const Ref<UIController> ui = UIController::instance();
  return ui ? ui->screenInGame() : nullptr;
}

}  // namespace

void SlowMoController::OnCreate() {
  // Divides the current scale out of the step: 0.005 at scale 0.25 gives 0.02. The lower bound
  // keeps a scale of 0 from dividing by zero.
  const float step = Time::fixedDeltaTime() / std::max(Time::timeScale(), 1e-6f);
  _defaultFixedDeltaTime = step < SHORTEST_STEP ? FALLBACK_STEP : step;
}

// The scale is global and outlives this component, so a slowed or stopped clock would otherwise
// carry over.
void SlowMoController::OnDestroy() { Time::SetTimeScale(1); }

void SlowMoController::SetTimeScale(float scale) { Time::SetTimeScale(scale); }

void SlowMoController::StopTime() {
  // Must come first: a transition still running would write its own scale on the next frame and
  // undo the stop.
  CancelSlowMoTransition();
  SetTimeScale(0);
  isTimeStopped = true;
  EventTimeStopped.Raise();
}

void SlowMoController::ResumeTime(bool resumeInstantly) {
  // A pause during the ease back to normal finds `isSlowMo` already false, so time then returns to
  // 1 at once.
  if (!isSlowMo || resumeInstantly) {
    SetTimeScale(1);
  } else {
    StartTransition(_timeScaleTarget, _transitionDuration);
  }
  // Cleared before the event, as a holder's handler calls `StopTime` and sets it again. In the
  // other order the flag would read false while time stands still.
  isTimeStopped = false;
  EventTimeResumed.Raise();
}

void SlowMoController::HoldTime(const Object& owner) {
  StopTime();
  // Drops an earlier subscription of the same owner, so holding twice does not subscribe twice.
  EventTimeResumed.Unsubscribe(&owner);
  EventTimeResumed.Subscribe(&owner, [this] { StopTime(); });
}

void SlowMoController::ReleaseTime(const Object& owner) {
  // Has to precede the resume, or the owner's own handler would stop time again. Another owner's
  // hold still does.
  EventTimeResumed.Unsubscribe(&owner);
  ResumeTime(false);
}

void SlowMoController::StartSlowMo(float timeScale, float transitionDuration, bool enableCinematicMode,
                                   std::optional<Vec2> centerTarget) {
  if (isSlowMo) return;
  // Ends an ease back to normal that may still be running, so that two routines do not write the
  // scale in turn.
  CancelSlowMoTransition();
  isSlowMo = true;
  StartTransition(timeScale, transitionDuration);
  if (CameraFollow* camera = CameraFollow::Instance(); camera && centerTarget) camera->SetTargetPosition(*centerTarget);
  if (!enableCinematicMode) return;
  if (BlackBars* bars = BlackBars::instance()) bars->Show();
  if (const Ref<InGameScreen> screen = InGameScreenOfScene()) screen->HideHUD();
}

void SlowMoController::StartTimedSlowMo(float duration, float timeScale, float enterTransitionDuration,
                                        float exitTransitionDuration, bool enableCinematicMode) {
  _timedSlowmoCoroutine = StartRoutine(
      TimedSlowMo(duration, timeScale, enterTransitionDuration, exitTransitionDuration, enableCinematicMode));
}

void SlowMoController::StopSlowMo(float transitionDuration) {
  if (!isSlowMo) return;
  CancelSlowMoTransition();
  isSlowMo = false;
  StartTransition(1, transitionDuration);
  // Camera, bars and display are restored however the slow motion began, since the cinematic
  // choice is not stored.
  if (CameraFollow* camera = CameraFollow::Instance()) camera->isFollowingObject = true;
  if (BlackBars* bars = BlackBars::instance()) bars->Hide();
  if (const Ref<InGameScreen> screen = InGameScreenOfScene()) screen->ShowHUD();
}

void SlowMoController::CancelSlowMoTransition() {
  _activeSlowdownCoroutine.Stop();
  _timedSlowmoCoroutine.Stop();
}

void SlowMoController::StartTransition(float target, float transitionDuration) {
  _activeSlowdownCoroutine = StartRoutine(TransitionTimeScale(target, transitionDuration));
}

Routine SlowMoController::TransitionTimeScale(float target, float transitionDuration) {
  // Kept for `ResumeTime`, which runs this transition again from the stopped scale over the full
  // duration.
  _timeScaleTarget = target;
  _transitionDuration = transitionDuration;
  const float start = Time::timeScale();
  float remaining = transitionDuration;
  while (remaining > 0) {
    // From 1 to 0.25 over 0.5 seconds, with 0.25 left, the share is 0.5 and the scale 0.625. A
    // duration of zero skips the loop, and with it the division.
    SetTimeScale(Lerp(start, target, Clamp01(1 - remaining / transitionDuration)));
    // Real time, because scaled time would stretch the ease as it slows and never leave a scale of
    // 0.
    remaining -= Time::unscaledDeltaTime();
    co_await NextFrame();
  }
  // The loop ends without writing the final value, so the exact target is set here.
  SetTimeScale(target);
}

Routine SlowMoController::TimedSlowMo(float duration, float timeScale, float enterTransitionDuration,
                                      float exitTransitionDuration, bool enableCinematicMode) {
  StartSlowMo(timeScale, enterTransitionDuration, enableCinematicMode);
  co_await Seconds(duration);
  StopSlowMo(exitTransitionDuration);
}

}  // namespace sv
