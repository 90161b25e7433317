/*
 * Converts between epoch seconds, DateTime and text, and answers questions about local days. Local
 * time is handled by adding the device's UTC offset to epoch seconds and then calculating as if
 * the sum were UTC; such a sum is no real moment and may be compared only with another one of its
 * kind. ParseDateTime eats its text from the front: the clock reading, then the fraction, then the
 * zone. No state is kept between calls.
 */
#include "gamedata/backend/time_helper.h"

#include <fmt/core.h>

#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/device/device.h"
#include "ui/localization/sv_localization.h"

namespace sv {
namespace {

namespace chrono = std::chrono;

constexpr int MINUTE = 60;
constexpr int HOUR = 3600;
constexpr int DAY = 86400;

// The offset is the one in force at that moment, not today's, so a date on the other side of a
// daylight saving change comes out right. With an offset of 3600, 84600 (23:30 UTC) becomes 88200,
// which reads as 00:30 on the next day.
int64_t ToLocal(int64_t epochSeconds) { return epochSeconds + Device::UtcOffsetAt(epochSeconds); }

// The result stays on the shifted scale: 84600 with an offset of 3600 gives 86400. Rounding down
// instead of toward zero keeps this true before 1970.
int64_t LocalMidnightBefore(int64_t epochSeconds) {
  return chrono::floor<chrono::days>(chrono::seconds(ToLocal(epochSeconds))) / chrono::seconds(1);
}

// The sign is written apart because the width would count it: -5 would come out as "-5" instead of
// "-05".
std::string TwoDigits(int value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); }

std::string WithUnit(int value, const std::string& unit) { return fmt::format("{}<size=75%>{}</size>", value, unit); }

/// Whether the text has the pattern's form, in which 0 stands for any digit.
bool HasForm(std::string_view text, std::string_view pattern) {
  // The comparison also fails on unequal lengths, so a match proves that each position of the
  // pattern exists in the text.
  return std::ranges::equal(text, pattern, [](char c, char p) { return p == '0' ? c >= '0' && c <= '9' : c == p; });
}

// Takes the number without checking that there is one. Call it only on text that HasForm has
// matched or that is otherwise known to be digits.
int Digits(std::string_view text, size_t from, size_t count = 2) { return *ParseNumber<int>(text.substr(from, count)); }

std::optional<DateTime> ParseClockReading(std::string_view text) {
  if (!HasForm(text, "0000-00-00T00:00:00") && !HasForm(text, "0000-00-00 00:00:00")) return std::nullopt;
  const auto date = chrono::year(Digits(text, 0, 4)) / Digits(text, 5) / Digits(text, 8);
  const int hours = Digits(text, 11), minutes = Digits(text, 14), seconds = Digits(text, 17);
  // The form alone would let "2025-02-30" through; ok() refuses it. A leap second, written as 60,
  // is refused too.
  if (!date.ok() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  return chrono::sys_days(date) + chrono::seconds(hours * HOUR + minutes * MINUTE + seconds);
}

/// Takes a leading ".25" off the text.
chrono::milliseconds TakeFraction(std::string_view& text) {
  if (!text.starts_with('.')) return {};
  // Of ".25+02:00" this takes "25" and leaves "+02:00" for the zone.
  const std::string_view digits = text.substr(1, text.find_first_not_of("0123456789", 1) - 1);
  text.remove_prefix(1 + digits.size());
  // Padding makes the first three digits milliseconds: "25" becomes "25000" and gives 250. Of
  // "1234567" it keeps 123, cut off and not rounded.
  return chrono::milliseconds(Digits(std::string(digits) + "000", 0, 3));
}

/// Seconds ahead of UTC.
std::optional<int> ParseZone(std::string_view text, DateTime reading) {
  if (text.empty()) {
    const int seconds = TimeHelper::GetSecondsEpoch(reading);
    // The offset is looked up by UTC, but the reading is local. The inner lookup treats the
    // reading as UTC to get a first offset; the outer one uses the moment corrected by it. At two
    // hours ahead, 12:00 is looked up again as 10:00, which matters close to a daylight saving
    // change.
    return Device::UtcOffsetAt(int64_t{seconds} - Device::UtcOffsetAt(seconds));
  }
  if (text == "Z") return 0;
  const int sign = text[0] == '+' ? 1 : text[0] == '-' ? -1 : 0;
  text.remove_prefix(1);
  if (sign == 0 || !(HasForm(text, "00:00") || HasForm(text, "0000"))) return std::nullopt;
  // The minutes are counted from the end, which suits both "05:30" and "0530". "-05:30" gives
  // -19800.
  return sign * (Digits(text, 0) * HOUR + Digits(text, text.size() - 2) * MINUTE);
}

}  // namespace

int TimeHelper::GetSecondsEpoch() { return ToInt(Time::wallClock()); }

int TimeHelper::GetLocalSecondsEpoch() { return ToInt(ToLocal(Time::epochSeconds())); }

int TimeHelper::GetSecondsEpoch(DateTime dateTime) { return ToInt((dateTime - epochStart) / chrono::seconds(1)); }

DateTime TimeHelper::GetDateTimeFromSecondsEpoch(int secondsEpoch) {
  return epochStart + chrono::seconds(secondsEpoch);
}

std::optional<DateTime> TimeHelper::ParseDateTime(std::string_view text) {
  constexpr size_t READING_LENGTH = 19;
  const std::optional<DateTime> reading = ParseClockReading(text.substr(0, READING_LENGTH));
  if (!reading) return std::nullopt;
  text.remove_prefix(READING_LENGTH);
  const chrono::milliseconds fraction = TakeFraction(text);
  const std::optional<int> zone = ParseZone(text, *reading);
  if (!zone) return std::nullopt;
  // A zone ahead of UTC is subtracted: "12:00:00.25+02:00" is 10:00:00.250 in UTC.
  return *reading + fraction - chrono::seconds(*zone);
}

std::string TimeHelper::FormatDateTime(DateTime dateTime) {
  // Rounds down, so that a moment before 1970 still has a positive time of day: an hour before the
  // epoch is 23:00 on 31 December 1969.
  const auto midnight = chrono::floor<chrono::days>(dateTime);
  const chrono::year_month_day date(midnight);
  const auto [hours, minutes, seconds] = GetHMSFromSeconds(ToInt((dateTime - midnight) / chrono::seconds(1)));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), hours, minutes, seconds);
}

int TimeHelper::GetSecondsNextLunch() {
  // GetSeconds(12, 30) is 45000. The day is added whatever the hour, so before noon this still
  // means tomorrow.
  return ToInt(LocalMidnightBefore(Time::epochSeconds()) + DAY + GetSeconds(12, 30));
}

int TimeHelper::GetSeconds(float hours, float mins) { return FloorToInt((hours * 60 + mins) * 60); }

bool TimeHelper::IsSameDay(int secondsFromEpoch) {
  return LocalMidnightBefore(secondsFromEpoch) == LocalMidnightBefore(Time::epochSeconds());
}

int TimeHelper::GetSecondsToNextDay(int secondsFromEpoch) {
  const double localNow = Time::wallClock() + Device::UtcOffsetAt(Time::epochSeconds());
  // Both terms are on the shifted local scale; an unshifted clock here would put the result off by
  // the UTC offset.
  return ToInt(LocalMidnightBefore(secondsFromEpoch) + DAY - localNow);
}

std::array<int, 3> TimeHelper::GetHMSFromSeconds(int duration) {
  // Division truncates toward zero, so -125 gives 0, -2 and -5.
  return {duration / HOUR, duration % HOUR / MINUTE, duration % MINUTE};
}

std::string TimeHelper::GetHMSStringFromSeconds(int duration, bool forceShowHours, bool forceShowMinutes,
                                                bool showZeroHours, bool showZeroMinutes) {
  const auto [hours, minutes, seconds] = GetHMSFromSeconds(duration);
  const bool showsHours = forceShowHours || hours > 0 || (hours == 0 && showZeroHours);
  const bool showsMinutes = forceShowMinutes || minutes > 0 || (minutes == 0 && showZeroMinutes);
  std::string text;
  if (showsHours) text += std::to_string(hours) + ":";
  // Minutes are padded only behind hours: "1:02:05", but "2:05".
  if (showsMinutes) text += (showsHours ? TwoDigits(minutes) : std::to_string(minutes)) + ":";
  return text + TwoDigits(seconds);
}

std::string TimeHelper::GetHMSStringFromSecondsWithUnits(int duration) {
  const auto [hours, minutes, seconds] = GetHMSFromSeconds(duration);
  std::string text;
  // Hours and minutes are left out when zero, while the seconds are written regardless: 3605 gives
  // "1h5s" and 0 gives "0s".
  if (hours > 0) text += WithUnit(hours, SVLocalization::GetTranslation("SHORT_HOUR_LABEL"));
  if (minutes > 0) text += WithUnit(minutes, SVLocalization::GetTranslation("SHORT_MINUTE_LABEL"));
  return text + WithUnit(seconds, SVLocalization::GetTranslation("SHORT_SECOND_LABEL"));
}

}  // namespace sv
