#pragma once

#include "engine/base/rect.h"

namespace sv {

/// The part of a parent that something holds on to, in shares of the parent's size from its bottom left. Along an axis
/// on which `min` and `max` differ, it stretches with the parent.
///
/// Authored as [x, y], as [minX, minY, maxX, maxY], or by name: Center, Left, Right, Top, Bottom, TopLeft, TopRight,
/// BottomLeft, BottomRight; Fill; FillLeft, FillRight, FillTop, FillBottom (a whole edge); FillWidth, FillHeight.
struct Anchor {
  static Anchor At(Vec2 point) { return {point, point}; }
  static Anchor Fill() { return {Vec2(0), Vec2(1)}; }

  Vec2 center() const { return (min + max) * 0.5f; }
  bool operator==(const Anchor&) const = default;

  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

/// Room kept free inside a rectangle. Authored as one number, as [sideways, upright] or as [left, top, right, bottom].
struct Insets {
  Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
  Vec2 total() const { return {left + right, top + bottom}; }
  bool operator==(const Insets&) const = default;

  float left = 0, top = 0, right = 0, bottom = 0;
};

template <class T>
struct FieldCodec;
struct Data;
struct FieldScope;

template <>
struct FieldCodec<Anchor> {
  static void Read(Anchor& value, const Data& data, const FieldScope& scope);
  static Data Write(const Anchor& value);
};

template <>
struct FieldCodec<Insets> {
  static void Read(Insets& value, const Data& data, const FieldScope& scope);
  static Data Write(const Insets& value);
};

}  // namespace sv
