#pragma once

#include <vector>

#include "engine/base/math.h"

namespace sv {

/// Cuts a simple polygon into triangles by clipping ears. A point that repeats the one before it, as the last point
/// of a closed outline repeats the first, is no corner of its own.
class Triangulator {
 public:
  explicit Triangulator(std::vector<Vec2> points) : m_points(std::move(points)) {}

  /// Three indices into the points a triangle; none for fewer than 3 points. For an outline that crosses itself,
  /// the triangles found before the clipping got stuck.
  std::vector<int> Triangulate() const;

  /// Positive when the points run counter-clockwise.
  float Area() const;

 private:
  /// Whether the corner at `v`, between `u` and `w`, is an ear of what remains.
  bool Snip(int u, int v, int w, const std::vector<int>& remaining) const;
  static bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p);

  std::vector<Vec2> m_points;
};

}  // namespace sv
