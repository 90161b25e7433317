#pragma once

#include <vector>

#include "engine/base/color.h"

namespace sv {

/// A number over time, level before its first key and after its last; 0 without keys.
/// Authored as one number, as [[time, value], ...] (straight lines) or as {smooth: [[time, value], ...]}.
struct Curve {
  struct Key {
    float time;
    float value;
  };

  static Curve Constant(float value) { return {{{0, value}}}; }
  static Curve Linear(float from, float to) { return {{{0, from}, {1, to}}}; }

  float Evaluate(float time) const;
  float endTime() const { return keys.empty() ? 0 : keys.back().time; }

  /// By rising time.
  std::vector<Key> keys;
  /// Rounds the corners, easing out of the first key and into the last.
  bool isSmooth = false;
};

/// A colour from 0 to 1; white without keys.
/// Authored as one colour, as [colour, ...] (evenly spread) or as [[time, colour], ...].
struct Gradient {
  struct Key {
    float time;
    Color color;
  };

  Color Evaluate(float time) const;

  /// By rising time.
  std::vector<Key> keys;
  /// No blending: each key's colour holds up to its time.
  bool isStepped = false;
};

}  // namespace sv
