#pragma once

#include <string_view>

#include "engine/base/event.h"

namespace sv {

/// The running program: what it is, whether the player is looking at it, and its end.
class Application {
 public:
  static std::string_view productName() { return "Scarvale"; }
  /// The name by which the platform's store knows it.
  static std::string_view identifier() { return "game.scarvale"; }
  /// Such as "1.0.0".
  static std::string_view version();

  /// Whether this launch uses the development build settings.
  static bool isDevelopment();
  static void SetDevelopment(bool isDevelopment);

  /// Frames a second that the window aims for; 0 or less follows the monitor. The driver always runs at 60.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// In the background. The frame that raises `pauseChanged(true)` is the last until the game returns, and the first
  /// one after that is as long, in unscaled time, as the absence.
  static bool isPaused();
  static Event<bool>& focusChanged();
  static Event<bool>& pauseChanged();

  /// Ends the program once this frame is over.
  static void Quit();
  static void CancelQuit();
  static bool isQuitting();
  /// Raised once, while the scene still stands. The preferences are flushed afterwards.
  static Event<>& quitting();

  // What the window or the driver saw. It takes effect with the next frame.
  static void QueueFocus(bool hasFocus);
  static void QueuePause(bool isPaused);
  /// Paused, with no return queued: there is no frame to run.
  static bool isAsleep();

  /// For the engine: raises what is queued.
  static void BeginFrame();
};

}  // namespace sv
