#pragma once

#include "engine/base/math.h"

namespace sv {

/// A seeded generator (PCG) that gives the same numbers with every compiler and library.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0);

  uint32_t Next();
  /// From 0 up to, but not including, 1.
  float Value();
  float Range(float min, float max);
  /// From `min` up to, but not including, `max`; `min` for an empty range.
  int Range(int min, int max);
  Vec2 InsideUnitCircle();

 private:
  uint64_t state;
};

/// The game's own stream. Anything that only affects the picture keeps a `RandomStream` of its own instead.
class Random {
 public:
  static void Seed(uint64_t seed) { stream() = RandomStream(seed); }
  static RandomStream& stream();

  static float Value() { return stream().Value(); }
  static float Range(float min, float max) { return stream().Range(min, max); }
  static int Range(int min, int max) { return stream().Range(min, max); }

  /// One element of a list that is not empty.
  template <class List>
  static auto& Pick(List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
  }
};

}  // namespace sv
