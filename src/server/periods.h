#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sv::server {

/// How often a leaderboard starts afresh, always at midnight UTC.
struct Reset {
  enum class Kind { Never, Daily, Weekly };
  Kind kind = Kind::Never;
  /// For a weekly board: the day it starts on, 0 for Sunday to 6 for Saturday.
  int weekday = 1;

  /// "never", "daily" or "weekly"; nothing for any other text.
  static std::optional<Kind> KindNamed(const std::string& name);

  /// The epoch second at which the period holding `epoch` began; 0 for a board that never resets.
  int64_t PeriodStart(int64_t epoch) const;
  /// The length of one period in seconds; 0 for a board that never resets.
  int64_t PeriodLength() const;
};

/// "2026-12-29T01:00:00Z".
std::string IsoDate(int64_t epoch);
/// The reverse of `IsoDate`, also with fractional seconds or a "+00:00" zone; nothing for any other text.
std::optional<int64_t> ParseIsoDate(const std::string& text);

}  // namespace sv::server
