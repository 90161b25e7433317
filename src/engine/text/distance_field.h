#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace sv {

/// A straight piece of a closed outline.
struct OutlineEdge {
  Vec2 from;
  Vec2 to;
};

/// How far each pixel lies from a shape's outline: 0.5 on it, 1 at `spread` pixels inside and 0 as far outside.
/// One such picture draws the shape sharply at any size and any thickness.
struct DistanceField {
  /// The lower left corner, in the coordinates of the outline.
  Vec2 origin{0};
  int width = 0;
  int height = 0;
  /// Rows from the top.
  std::vector<uint8_t> pixels;

  /// The outline is in pixels, y up. Without edges the field is empty.
  static DistanceField Of(std::span<const OutlineEdge> outline, int spread);
};

}  // namespace sv
