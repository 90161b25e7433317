/*
 * Stores a rectangle as two corners and derives the rest from them. The corners are never put in
 * order, so a rectangle may be inverted, which `isEmpty` reports.
 */
#pragma once

#include "engine/base/math.h"

namespace sv {

/// An axis-aligned rectangle, y up. Authored as [x, y, width, height].
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
  static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
  /// Overlaps nothing, and is nothing in a `Union`.
  static Rect Nothing() { return {Vec2(UNLIMITED), Vec2(-UNLIMITED)}; }

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }

  // All four edges count as inside.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Rectangles that merely touch overlap, even if one has no area.
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
  }
  // Starting from `Nothing()`, the first point gives a rectangle of zero size at that point.
  Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
  // Disjoint inputs give an inverted result: x from 0 to 2 and from 5 to 7 yields min 5, max 2.
  Rect Intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  Rect Union(const Rect& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)}, {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
  }
  Rect Expanded(float margin) const { return {min - margin, max + margin}; }

  bool operator==(const Rect&) const = default;
};

}  // namespace sv
