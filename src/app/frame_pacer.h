#pragma once

#include <chrono>

namespace sv {

/// Spaces frames evenly in real time.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and answers the seconds since the one before.
  double AwaitFrame(int framesPerSecond);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point lastFrame = Clock::now();
  Clock::time_point due = lastFrame;
};

}  // namespace sv
