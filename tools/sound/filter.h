/*
 * Filters a signal one sample at a time, carrying two state values from call to call. Tune comes
 * before Process, and may be repeated midway since it leaves that state alone.
 */
#pragma once

#include <algorithm>
#include <numbers>

#include "sound/samples.h"

namespace sv {

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
 public:
  enum class Pass { Low, Band, High };

  explicit Filter(Pass pass) : pass(pass) {}

  void Tune(double hertz, double q) {
    // The tangent grows without bound towards half the sample rate, hence the cap at 0.48.
    slope = std::tan(std::numbers::pi * std::min(hertz / SAMPLE_RATE, 0.48));
    damping = 1 / q;
    scale = 1 / (1 + slope * (slope + damping));
  }

  float Process(float input) {
    const double high = (input - (slope + damping) * first - second) * scale;
    const double band = slope * high + first;
    const double low = slope * band + second;
    first = 2 * band - first;
    second = 2 * low - second;
    // The band output peaks at q, so the damping, 1 / q, brings its peak back to 1.
    return static_cast<float>(pass == Pass::Low ? low : pass == Pass::High ? high : band * damping);
  }

 private:
  Pass pass;
  double slope = 0;
  double damping = 1;
  double scale = 1;
  double first = 0;
  double second = 0;
};

}  // namespace sv
