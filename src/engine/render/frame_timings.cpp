/*
 * Keeps recent frame times in a ring that `Record` fills, overwriting the oldest once full.
 * `Capture` copies it out newest first, and `GetLatest` reads that copy, so later records don't
 * show until the next `Capture`.
 */
#include "engine/render/frame_timings.h"

#include <algorithm>
#include <array>

#include "engine/base/global.h"

namespace sv {
namespace {

struct Kept {
  /// A ring, `count` of it filled, the newest at `next - 1`.
  std::array<FrameTiming, FrameTimings::KEPT> recorded{};
  int next = 0;
  int count = 0;
  std::array<FrameTiming, FrameTimings::KEPT> captured{};
  int capturedCount = 0;
};

}  // namespace

void FrameTimings::Capture() {
  Kept& kept = Global<Kept>();
  // Adding `KEPT` keeps the index from going negative: with `next` at 1, the second newest is at
  // `KEPT - 1`.
  for (int i = 0; i < kept.count; ++i) kept.captured[i] = kept.recorded[(kept.next - 1 - i + KEPT) % KEPT];
  kept.capturedCount = kept.count;
}

int FrameTimings::GetLatest(std::span<FrameTiming> timings) {
  const Kept& kept = Global<Kept>();
  const int filled = std::min(static_cast<int>(timings.size()), kept.capturedCount);
  std::copy_n(kept.captured.begin(), filled, timings.begin());
  return filled;
}

void FrameTimings::Record(double cpuMilliseconds) {
  Kept& kept = Global<Kept>();
  kept.recorded[kept.next] = {.cpuFrameTime = cpuMilliseconds, .gpuFrameTime = 0};
  kept.next = (kept.next + 1) % KEPT;
  kept.count = std::min(kept.count + 1, KEPT);
}

}  // namespace sv
