#pragma once

#include <optional>

#include "core/controllers/base_controller.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/routine.h"

namespace sv {

/// Owns the time scale of a run: stops it for pauses, eases it into and out of slow motion on real time, and may
/// show the run as a film meanwhile (bars in, display hidden, camera held). The physics step shrinks with the scale.
class SlowMoController : public GenericBaseController<SlowMoController> {
 public:
  void Initialize() override {}
  void OnCreate() override;
  void OnDestroy() override;

  void StopTime();
  /// At once, or back into the slow motion that a stop broke off.
  void ResumeTime(bool resumeInstantly);
  /// Stops time and keeps it so for `owner`, which waits for the player: a resume by anyone else, such as the pause
  /// popup's, stops it again at once. Until `ReleaseTime`, which resumes it as `ResumeTime(false)` does.
  void HoldTime(const Object& owner);
  void ReleaseTime(const Object& owner);

  /// Ignored while slow motion runs, even for another scale.
  void StartSlowMo(float timeScale, float transitionDuration, bool enableCinematicMode = true,
                   std::optional<Vec2> centerTarget = std::nullopt);
  /// Holds the slow motion for `duration` seconds of game time.
  void StartTimedSlowMo(float duration, float timeScale, float enterTransitionDuration, float exitTransitionDuration,
                        bool enableCinematicMode);
  /// Ignored unless slow motion runs.
  void StopSlowMo(float transitionDuration);
  void SetTimeScale(float scale);
  void CancelSlowMoTransition();

  bool isTransitioningSlowMo() const { return _activeSlowdownCoroutine.isRunning(); }
  float defaultFixedDeltaTime() const { return _defaultFixedDeltaTime; }

  bool isSlowMo = false;
  bool isTimeStopped = false;
  Event<> EventTimeStopped;
  Event<> EventTimeResumed;

 private:
  Routine TransitionTimeScale(float target, float transitionDuration);
  Routine TimedSlowMo(float duration, float timeScale, float enterTransitionDuration, float exitTransitionDuration,
                      bool enableCinematicMode);
  void StartTransition(float target, float transitionDuration);

  float _defaultFixedDeltaTime = 0;
  RoutineHandle _activeSlowdownCoroutine;
  float _timeScaleTarget = 1;
  float _transitionDuration = 0;
  RoutineHandle _timedSlowmoCoroutine;
};

}  // namespace sv
