#pragma once

#include <span>

namespace sv {

/// How long one frame took, in milliseconds. A time that the machine cannot measure reads 0: there is no way to ask
/// the GPU, so its time is always 0.
struct FrameTiming {
  double cpuFrameTime = 0;
  double gpuFrameTime = 0;
};

/// The cost of the latest frames, for a probe that weighs the picture against them. The engine notes each frame as it
/// ends; a probe takes a snapshot with `Capture` and reads it with `GetLatest`.
class FrameTimings {
 public:
  /// The most frames that are kept.
  static constexpr int KEPT = 8;

  /// Takes the frames that have ended so far as those that `GetLatest` gives.
  static void Capture();
  /// Fills `timings` with the captured frames, newest first, and answers how many it filled: fewer than asked for
  /// when fewer frames have ended.
  static int GetLatest(std::span<FrameTiming> timings);

  /// For the engine: a frame has ended, having kept the main thread this long.
  static void Record(double cpuMilliseconds);
};

}  // namespace sv
