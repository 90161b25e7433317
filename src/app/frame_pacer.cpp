#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace sv {

double FramePacer::AwaitFrame(int framesPerSecond) {
  std::this_thread::sleep_until(due);
  const Clock::time_point now = Clock::now();
  // Counting from when the frame was due makes up for oversleeping, but time lost to a stall is not chased.
  due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, now);
  const std::chrono::duration<double> elapsed = now - lastFrame;
  lastFrame = now;
  return elapsed.count();
}

}  // namespace sv
