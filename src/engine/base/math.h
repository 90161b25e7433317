#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/ext/vector_float2.hpp>
#include <limits>

// Gameplay maths. Angles are degrees, counter-clockwise from the x axis.
namespace sv {

using Vec2 = glm::vec2;

constexpr float PI = 3.14159265358979f;
constexpr float DEG_TO_RAD = PI / 180;
constexpr float RAD_TO_DEG = 180 / PI;
constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, defined when `low > high`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between `from` and `to`, 0 to 1; 0 for an empty range.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
/// Loops `value` into [0, length); 0 when the length is not positive.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
/// Truncates and saturates; NaN gives 0. Takes any number, so it also narrows a 64-bit sum.
int ToInt(double value);
int64_t ToInt64(double value);
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
inline int SaturatingAdd(int a, int b) { return ToInt(static_cast<double>(a) + b); }
inline int SaturatingMultiply(int a, int b) { return ToInt(static_cast<double>(a) * b); }

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float SqrLength(Vec2 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
/// A quarter turn counter-clockwise.
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
/// A zero vector stays zero.
Vec2 Normalized(Vec2 v);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec2 Direction(float degrees);
Vec2 Rotated(Vec2 v, float degrees);
float AngleOf(Vec2 v);
/// The turn from one direction to another, -180 to 180.
float SignedAngle(Vec2 from, Vec2 to);

/// Smooth gradient noise, about 0 to 1, the same in every launch.
float PerlinNoise(float x, float y);

}  // namespace sv
