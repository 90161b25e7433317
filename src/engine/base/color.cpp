/*
 * Converts colours between hex text and float channels.
 */
#include "engine/base/color.h"

#include <fmt/core.h>

#include <charconv>

namespace sv {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
  // Short forms have one digit a channel, and dividing by 15 equals doubling the digit: 8 / 15 is
  // 0x88 / 255.
  const size_t digits = text.size() > 4 ? 2 : 1;
  // Alpha stays 1 when the text has none.
  float channels[] = {1, 1, 1, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // Parsing must use up the digits, so "1G" fails.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    channels[i] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex(bool withAlpha) const {
  // Without the clamp, a channel of 2 would print three digits, "1FE".
  const auto hex = [](float channel) { return fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255)); };
  return hex(r) + hex(g) + hex(b) + (withAlpha ? hex(a) : "");
}

}  // namespace sv
