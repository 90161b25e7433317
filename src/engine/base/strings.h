#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Byte-wise text helpers that ignore the locale.
namespace sv {

/// Keeps empty pieces: "a,,b" has three, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n");
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// The whole text as a number, or nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace sv
