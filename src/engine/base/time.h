#pragma once

#include <cstdint>

namespace sv {

/// The game's three clocks, in seconds: scaled, unscaled and wall. Nothing else may be asked for the time.
class Time {
 public:
  /// The length of a physics step at time scale 1.
  static constexpr float STEP_SECONDS = 0.02f;

  /// Scaled time since the launch; inside a step callback, the time of that step.
  static float time();
  /// Scaled length of this frame; inside a step callback, of that step.
  static float deltaTime();
  /// Scaled length of a physics step. Steps keep their pace in slow motion and get shorter instead.
  static float fixedDeltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  /// The same two clocks, precise enough to add to over hours.
  static double preciseTime();
  static double preciseUnscaledTime();
  static int64_t frameCount();

  static float timeScale();
  /// Takes effect with the next frame, but 0 also ends this frame's steps. Negative or NaN counts as 0.
  static void SetTimeScale(float scale);

  /// Seconds since 1970, UTC.
  static double wallClock();
  static int64_t epochSeconds() { return static_cast<int64_t>(wallClock()); }
  static void SetWallClock(double epochSeconds);

  /// How far this frame lies between the last step and the next, 0 to 1.
  static float stepFraction();
  static bool isInStep();

 private:
  friend class Engine;

  static void BeginFrame(double realSeconds);
  /// Enters the next step that is due, or leaves the steps and answers false.
  static bool NextStep();
};

}  // namespace sv
