#pragma once

#include <functional>
#include <vector>

#include "core/json.h"

namespace sv {

/// What the frames have cost since the last report.
class FrameStats {
 public:
  void Measure(const std::function<void()>& frame);
  /// Adds the figures to `answer`, and starts again.
  void Report(Json& answer);

 private:
  std::vector<double> frameMs;
  double physicsMsAtStart = 0;
  int mostDrawCalls = 0;
};

}  // namespace sv
