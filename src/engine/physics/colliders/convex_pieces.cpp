/*
 * Splits an outline into triangles by cutting off ears, then merges pieces across shared edges for
 * as long as they stay convex and small enough. The outline is made counter-clockwise first,
 * because both stages take a left turn for a convex corner.
 */
#include "engine/physics/colliders/convex_pieces.h"

#include <optional>

namespace sv {
namespace {

using Polygon = std::vector<Vec2>;

// The most that a Box2D polygon and `AddConvex` take.
constexpr size_t MOST_CORNERS = 8;

Vec2 At(const Polygon& polygon, size_t index) { return polygon[index % polygon.size()]; }

/// Positive for a turn to the left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }

// The turn is at corner `i + 1`, not at `i`.
float TurnAfter(const Polygon& polygon, size_t i) {
  return Turn(At(polygon, i), At(polygon, i + 1), At(polygon, i + 2));
}

bool IsClockwise(const Polygon& polygon) {
  float area = 0;
  for (size_t i = 2; i < polygon.size(); ++i) area += Turn(polygon[0], polygon[i - 1], polygon[i]);
  return area < 0;
}

bool CrossesItself(const Polygon& polygon) {
  for (size_t i = 0; i < polygon.size(); ++i) {
    // Starts past the next edge, which shares a corner. Edges that merely touch give a product of
    // 0 and do not count as crossing.
    for (size_t k = i + 2; k < polygon.size(); ++k) {
      const Vec2 a = polygon[i], b = At(polygon, i + 1), c = polygon[k], d = At(polygon, k + 1);
      if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
    }
  }
  return false;
}

/// Whether the corner after `i` can be cut off.
bool IsEar(const Polygon& polygon, size_t i) {
  const Vec2 a = At(polygon, i), b = At(polygon, i + 1), c = At(polygon, i + 2);
  // A corner on a straight line counts as an ear, so that it gets removed.
  if (Turn(a, b, c) <= 0) return Turn(a, b, c) == 0;
  return std::ranges::none_of(polygon, [&](Vec2 p) {
    // Corners are compared by value, so a second point at the same place does not block the ear.
    return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
  });
}

std::vector<Polygon> Triangles(Polygon rest) {
  std::vector<Polygon> triangles;
  while (rest.size() >= 3) {
    size_t i = 0;
    while (i < rest.size() && !IsEar(rest, i)) ++i;
    // With no ear left, the triangles found so far are the result.
    if (i == rest.size()) break;
    // A straight corner is dropped without a triangle. Each round removes one corner, so the loop
    // ends.
    if (TurnAfter(rest, i) > 0) triangles.push_back({At(rest, i), At(rest, i + 1), At(rest, i + 2)});
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>((i + 1) % rest.size()));
  }
  return triangles;
}

/// The two as one, when they share an edge and the result is still a piece.
std::optional<Polygon> Joined(const Polygon& a, const Polygon& b) {
  // The shared edge's two corners count once: 5 and 5 make 8 and may join, 6 and 5 make 9 and may
  // not.
  if (a.size() + b.size() - 2 > MOST_CORNERS) return std::nullopt;
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t k = 0; k < b.size(); ++k) {
      // Two counter-clockwise pieces run along a shared edge in opposite directions. Exact
      // comparison works because corners are copied, never computed.
      if (a[i] != At(b, k + 1) || At(a, i + 1) != b[k]) continue;
      Polygon both;
      // Each loop leaves out the corner its own edge starts at, which the other piece supplies.
      for (size_t n = 1; n < a.size(); ++n) both.push_back(At(a, i + n));
      for (size_t n = 1; n < b.size(); ++n) both.push_back(At(b, k + n));
      for (size_t n = 0; n < both.size(); ++n) {
        if (TurnAfter(both, n) <= 0) return std::nullopt;
      }
      return both;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<Polygon> ConvexPieces(Polygon outline) {
  if (!std::ranges::all_of(outline, IsFinite) || CrossesItself(outline)) return {};
  if (IsClockwise(outline)) std::ranges::reverse(outline);
  std::vector<Polygon> pieces = Triangles(std::move(outline));
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t k = i + 1; k < pieces.size(); ++k) {
      if (auto both = Joined(pieces[i], pieces[k])) {
        pieces[i] = std::move(*both);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(k));
        // Starts over after `i`, since the grown piece may now fit one that it refused before.
        k = i;
      }
    }
  }
  return pieces;
}

}  // namespace sv
