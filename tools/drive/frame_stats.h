#pragma once

#include <functional>
#include <vector>

#include "core/json.h"

namespace sv {

/// What the frames have cost since the last report: in real time, and in the main thread's own processor time, which
/// leaves out the moments that a busy machine gives to other programs.
class FrameStats {
 public:
  void Measure(const std::function<void()>& frame);
  /// Adds the figures to `answer`, and starts again.
  void Report(Json& answer);

 private:
  std::vector<double> frameMs;
  std::vector<double> cpuMs;
  double physicsMsAtStart = 0;
  int mostDrawCalls = 0;
  float mostScreensPainted = 0;
};

}  // namespace sv
