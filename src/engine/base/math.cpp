/*
 * Implements the gameplay maths that is too long to inline. The angle helpers build on `Repeat`,
 * the integer conversions share one saturating cast, and the noise blends slopes hashed from
 * lattice coordinates, with no stored state.
 */
#include "engine/base/math.h"

namespace sv {
namespace {

template <class Integer>
Integer Saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // The largest int64_t rounds up to 2^63 as a double, so `>=` is needed to catch that value
  // before the cast.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

/// The slope at a lattice point, applied to an offset from that point.
float LatticeSlope(uint32_t x, uint32_t y, Vec2 offset) {
  uint32_t hash = x * 0x9E3779B1u ^ y * 0x85EBCA77u;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
  // The top four bits choose one of 16 directions, from 11.25 to 348.75 degrees.
  return Dot(Direction(static_cast<float>(hash >> 28) * 22.5f + 11.25f), offset);
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

bool Approximately(float a, float b) {
  // The tolerance is relative to the larger magnitude; the tiny floor keeps it above zero when
  // both are 0.
  return std::abs(b - a) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxDelta) {
  return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  float remainder = std::fmod(value, length);
  if (remainder < 0) remainder += length;
  // Adding `length` to a tiny negative remainder can round to `length` itself, which must become 0
  // to stay in range.
  return remainder < length ? remainder : 0;
}

// With length 3, value 4 repeats within 6 as 4, lies 1 from the peak, and gives 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference -340 repeats to 20; from 10 to 350 it is 340, which becomes -20.
  // An exact half turn gives 180.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

int ToInt(double value) { return Saturate<int>(value); }

int64_t ToInt64(double value) { return Saturate<int64_t>(value); }

Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vec2(0);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
  const float distance = Distance(current, target);
  // The zero test prevents a division by zero when `maxDistance` is negative.
  return distance == 0 || distance <= maxDistance ? target : current + (target - current) / distance * maxDistance;
}

Vec2 Direction(float degrees) { return {std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)}; }

Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 right = Direction(degrees);
  return right * v.x + Perpendicular(right) * v.y;
}

float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * RAD_TO_DEG; }

float SignedAngle(Vec2 from, Vec2 to) { return std::atan2(Cross(from, to), Dot(from, to)) * RAD_TO_DEG; }

float PerlinNoise(float x, float y) {
  const auto column = static_cast<uint32_t>(FloorToInt(x));
  const auto row = static_cast<uint32_t>(FloorToInt(y));
  const Vec2 inCell(x - std::floor(x), y - std::floor(y));
  const auto alongRow = [&](uint32_t up) {
    const Vec2 offset = inCell - Vec2(0, up);
    return Lerp(LatticeSlope(column, row + up, offset), LatticeSlope(column + 1, row + up, offset - Vec2(1, 0)),
                Fade(inCell.x));
  };
  // At a lattice point the offset is zero, so the result there is exactly 0.5.
  return 0.5f + 0.7f * Lerp(alongRow(0), alongRow(1), Fade(inCell.y));
}

}  // namespace sv
