#pragma once

#include "engine/base/rect.h"

namespace sv {

/// A 2D coordinate frame: where its two axes point and where its origin lies.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  float determinant() const { return Cross(x, y); }

  /// The smallest upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    return Rect::FromCenter(Point(rect.center()), {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                                                   std::abs(x.y) * size.x + std::abs(y.y) * size.y});
  }

  /// A collapsed frame has no inverse: it maps everything to zero.
  Affine Inverse() const {
    const float scale = determinant() == 0 ? 0 : 1 / determinant();
    Affine inverse{Vec2(y.y, -x.y) * scale, Vec2(-y.x, x.x) * scale};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  /// `inner` first, then this.
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
  bool operator==(const Affine&) const = default;
};

}  // namespace sv
