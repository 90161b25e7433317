#pragma once

#include "engine/base/math.h"

namespace sv {

/// Loops a value into [floor, ceil). An empty range gives the floor; a reversed one is logged and changes nothing.
float Wrap(float value, float floor, float ceil);

/// Closes in on the target at the same pace whatever the frame rate.
float Damp(float source, float target, float dampening, float deltaTime);
Vec2 Damp(Vec2 source, Vec2 target, float dampening, float deltaTime);

/// A point of a quadratic Bézier curve.
Vec2 Bezier2(Vec2 start, Vec2 control, Vec2 end, float t);

struct MathHelper {
  static constexpr float Pi = PI;
  static constexpr float HalfPi = PI / 2;

  /// Unclamped, and worked out in double precision.
  static float Lerp(double from, double to, double step) { return static_cast<float>((to - from) * step + from); }
};

}  // namespace sv
