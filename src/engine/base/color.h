#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace sv {

/// Channels from 0 to 1, not premultiplied; white by default. Authored as "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  /// Reads 3, 4, 6 or 8 hex digits, with or without a leading '#'.
  static std::optional<Color> FromHex(std::string_view text);

  /// "RRGGBB" or "RRGGBBAA".
  std::string ToHex(bool withAlpha = false) const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
  return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
          LerpUnclamped(from.a, to.a, t)};
}
constexpr Color Lerp(const Color& from, const Color& to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

}  // namespace sv
