#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace sv {

/// Values spread evenly over a layer's length. `progress` runs from 0 to 1.
struct Sweep {
  std::vector<double> points;

  bool empty() const { return points.empty(); }

  double Linear(double progress) const {
    const auto [from, to, fraction] = Locate(progress);
    return from + (to - from) * fraction;
  }

  /// For frequencies, which the ear hears as ratios.
  double Geometric(double progress) const {
    const auto [from, to, fraction] = Locate(progress);
    return from == to ? from : from * std::pow(to / from, fraction);
  }

 private:
  struct Span {
    double from, to, fraction;
  };

  Span Locate(double progress) const {
    const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    const auto index = static_cast<size_t>(position);
    return {points[index], points[std::min(index + 1, points.size() - 1)], position - static_cast<double>(index)};
  }
};

}  // namespace sv
