/*
 * Advances a 64-bit state once per draw and derives floats, ranges and points from the 32-bit
 * output, so the order of calls decides the results.
 */
#include "engine/base/random.h"

#include <bit>

#include "engine/base/global.h"

namespace sv {

RandomStream::RandomStream(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull) { Next(); }

uint32_t RandomStream::Next() {
  state = state * 6364136223846793005ull + 1442695040888963407ull;
  return std::rotr(static_cast<uint32_t>((state >> 18 ^ state) >> 27), static_cast<int>(state >> 59));
}

// 24 bits fit a float exactly, so the result cannot round up to 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

float RandomStream::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  // Scales the draw by the span in 64 bits: for 1 to 7, a draw of 0x80000000 gives 3, hence 4.
  return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

Vec2 RandomStream::InsideUnitCircle() {
  // The square root spreads points evenly by area instead of crowding the centre.
  const float radius = std::sqrt(Value());
  return Direction(Range(0.0f, 360.0f)) * radius;
}

RandomStream& Random::stream() { return Global<RandomStream>(); }

}  // namespace sv
