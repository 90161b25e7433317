/*
 * Stateless arithmetic for looping, smoothing and curves.
 */
#include "core/helpers/math_helpers.h"

#include "engine/base/log.h"

namespace sv {

float Wrap(float value, float floor, float ceil) {
  if (floor > ceil) {
    Log::Error("Invalid Wrap floor/ceil. Floor must be less than ceil.");
    return value;
  }
  const float range = ceil - floor;
  // `fmod` keeps the sign of its input, hence the added range and second remainder: -30 in 0 to
  // 360 gives -30, then 330.
  return range == 0 ? floor : std::fmod(range + std::fmod(value - floor, range), range) + floor;
}

float Damp(float source, float target, float dampening, float deltaTime) {
  // The share of the gap left is exp(-dampening * deltaTime), so two half steps leave as much as
  // one whole step.
  return Lerp(source, target, 1 - std::exp(-dampening * deltaTime));
}

Vec2 Damp(Vec2 source, Vec2 target, float dampening, float deltaTime) {
  return Lerp(source, target, 1 - std::exp(-dampening * deltaTime));
}

Vec2 Bezier2(Vec2 start, Vec2 control, Vec2 end, float t) {
  return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
}

}  // namespace sv
