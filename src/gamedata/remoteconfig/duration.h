#pragma once

#include <string>
#include <string_view>

namespace sv {

/// A length of time that a configuration writes as a number and a unit, such as "1.5 hours".
struct Duration {
  enum class Interval { SECOND = 0, MINUTE = 1, HOUR = 2, DAY = 3, WEEK = 4 };

  Duration() = default;
  explicit Duration(float seconds) : secondsValue(seconds) {}
  /// Throws as `ParseToSeconds` does.
  explicit Duration(std::string_view description) : secondsValue(ParseToSeconds(description)) {}

  /// A number, one space and a unit; an empty number is 0 and an empty unit is seconds. Anything else throws.
  static float ParseToSeconds(std::string_view text);
  /// Exact, case-sensitive names such as "s", "min", "hours", "d" or "weeks"; another throws "Incorrect interval".
  static Interval ParseDurationInterval(std::string_view text);
  /// 0 for a value outside the enumeration.
  static float IntervalToSeconds(Interval interval);
  /// Singular up to a count of 1, plural above; empty for a value outside the enumeration.
  static std::string_view IntervalToString(Interval interval, float count);

  /// From weeks down to seconds, such as "1 week" or "1.5 minutes"; empty below a second.
  std::string ToString() const;

  operator float() const { return secondsValue; }
  bool operator==(const Duration&) const = default;

  float secondsValue = 0;
};

}  // namespace sv
