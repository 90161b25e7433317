#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sv {

/// A moment in UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// Epoch seconds (whole seconds since 1970, UTC) by the device's clock, and the ways a duration is written.
/// What a player must not be able to hurry by setting that clock asks `TimeController` instead.
class TimeHelper {
 public:
  static constexpr DateTime epochStart{};

  static int GetSecondsEpoch();
  static int GetDeviceSecondsEpoch() { return GetSecondsEpoch(); }
  /// What the local wall clock reads, counted as if that were UTC.
  static int GetLocalSecondsEpoch();
  /// Truncated toward zero.
  static int GetSecondsEpoch(DateTime dateTime);
  static DateTime GetDateTimeFromSecondsEpoch(int secondsEpoch);
  /// Reads "2025-01-06T12:00:00.25+02:00". The fraction is optional; without a zone the time is local.
  static std::optional<DateTime> ParseDateTime(std::string_view text);
  /// "2025-01-06T12:00:00Z".
  static std::string FormatDateTime(DateTime dateTime);

  /// Tomorrow at 12:30, on the scale of `GetLocalSecondsEpoch`.
  static int GetSecondsNextLunch();
  static int GetSeconds(float hours, float mins);
  /// Whether that moment lies on today's local date.
  static bool IsSameDay(int secondsFromEpoch);
  /// From now to the local midnight after that moment; negative once it has passed.
  static int GetSecondsToNextDay(int secondsFromEpoch);

  /// Hours, minutes and seconds; all negative for a negative duration.
  static std::array<int, 3> GetHMSFromSeconds(int duration);
  /// 125 is "0:02:05" with all flags set, and "2:05" with only those of the minutes.
  static std::string GetHMSStringFromSeconds(int duration, bool forceShowHours = true, bool forceShowMinutes = true,
                                             bool showZeroHours = true, bool showZeroMinutes = true);
  /// "1h2m5s" as rich text, with small, translated units.
  static std::string GetHMSStringFromSecondsWithUnits(int duration);
};

}  // namespace sv
