/*
 * Intersects segments by solving their two line equations, then checking that the crossing lies
 * within both segments. The rectangle and ray queries reduce to that one test, run edge by edge.
 * The bounds checks share a tolerance that grows with the coordinates.
 */
#include "core/helpers/line_intersections_helper.h"

namespace sv {
namespace {

constexpr float SMALLEST = std::numeric_limits<float>::denorm_min();
constexpr float RAY_LENGTH = 100;

// The comparisons are strict, so the tolerance must not be 0: without the lower limit, 0 would not
// count as equal to 0. At 100 it is about 0.0001.
float Tolerance(float a, float b) { return std::max(std::max(std::abs(a), std::abs(b)) * 0.000001f, 8 * SMALLEST); }

bool IsWithin(float value, float a, float b) {
  return LineIntersectionsHelper::ApproxGreaterThanEqual(value, std::min(a, b)) &&
         LineIntersectionsHelper::ApproxLessThanEqual(value, std::max(a, b));
}

bool IsWithin(Vec2 point, Vec2 a, Vec2 b) { return IsWithin(point.x, a.x, b.x) && IsWithin(point.y, a.y, b.y); }

/// ax + by = c, in double precision: in floats the crossing misses a level edge by more than the tolerance.
struct Line {
  Line(Vec2 from, Vec2 to) : a(double{to.y} - from.y), b(double{from.x} - to.x), c(a * from.x + b * from.y) {}

  // `c` is computed from `a` and `b`, and members are initialised in the order declared here, so
  // it must stay last.
  double a, b, c;
};

}  // namespace

std::optional<Vec2> LineIntersectionsHelper::ComputeIntersectionLineSegments(Vec2 line1start, Vec2 line1end,
                                                                             Vec2 line2start, Vec2 line2end) {
  const Line one(line1start, line1end);
  const Line two(line2start, line2end);
  const double det = one.a * two.b - two.a * one.b;
  // A segment of no length has `a` and `b` at 0, so it ends here as parallel ones do.
  if (std::abs(det) < SMALLEST) return std::nullopt;
  // Cramer's rule. For (0,0)-(2,2) and (0,2)-(2,0), `c` is 0 and -4 and `det` is -8, which gives
  // the point (1,1).
  const Vec2 point((two.b * one.c - one.b * two.c) / det, (one.a * two.c - two.a * one.c) / det);
  if (IsWithin(point, line1start, line1end) && IsWithin(point, line2start, line2end)) return point;
  return std::nullopt;
}

std::optional<Vec2> LineIntersectionsHelper::ComputeIntersectionLineRect(Vec2 p1, Vec2 p2, Vec2 r1, Vec2 r2, Vec2 r3,
                                                                         Vec2 r4) {
  // The order of the edges decides, not the distance: a segment that crosses two edges may get the
  // farther point.
  for (const auto& [from, to] : {std::pair(r1, r2), {r2, r3}, {r3, r4}, {r4, r1}}) {
    if (auto point = ComputeIntersectionLineSegments(p1, p2, from, to)) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> LineIntersectionsHelper::ComputeSideIntersectionOffset(Vec2 origin, Vec2 direction,
                                                                           const std::array<Vec2, 4>& corners) {
  const Vec2 end = origin + Normalized(direction) * RAY_LENGTH;
  return ComputeIntersectionLineRect(origin, end, corners[0], corners[1], corners[2], corners[3]);
}

bool LineIntersectionsHelper::ApproxGreaterThanEqual(float a, float b) { return a - b > -Tolerance(a, b); }

bool LineIntersectionsHelper::ApproxLessThanEqual(float a, float b) { return a - b < Tolerance(a, b); }

}  // namespace sv
