#pragma once

#include <array>
#include <optional>

#include "engine/base/math.h"

namespace sv {

class LineIntersectionsHelper {
 public:
  /// Touching ends count; parallel segments never meet, even when they overlap.
  static std::optional<Vec2> ComputeIntersectionLineSegments(Vec2 line1start, Vec2 line1end, Vec2 line2start,
                                                             Vec2 line2end);
  /// Where a segment meets the first of the edges r1-r2, r2-r3, r3-r4 and r4-r1 that it meets at all.
  static std::optional<Vec2> ComputeIntersectionLineRect(Vec2 p1, Vec2 p2, Vec2 r1, Vec2 r2, Vec2 r3, Vec2 r4);
  /// The same for a ray that is 100 units long.
  static std::optional<Vec2> ComputeSideIntersectionOffset(Vec2 origin, Vec2 direction,
                                                           const std::array<Vec2, 4>& corners);

  static bool ApproxGreaterThanEqual(float a, float b);
  static bool ApproxLessThanEqual(float a, float b);
};

}  // namespace sv
