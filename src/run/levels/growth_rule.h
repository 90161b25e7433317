#pragma once

#include <cmath>

namespace sv {

/// How a value of an endless level goes on past its last row. By default it stays as it is.
struct GrowthRule {
  /// The value that many rows past the one that holds `last`.
  double Grow(double last, int steps) const { return (last + inc * steps) * std::pow(mult, steps); }

  double inc = 0;
  double mult = 1;
};

}  // namespace sv
