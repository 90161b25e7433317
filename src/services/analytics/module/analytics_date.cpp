/*
 * Converts between seconds since 1970 and the stored tick format, and derives calendar values from
 * it. The calendar methods go through DayOf, which reduces a moment to its day in universal time,
 * so they agree on where a day begins and ignore the device's time zone.
 */
#include "services/analytics/module/analytics_date.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace sv {
namespace {

using namespace std::chrono;

constexpr int64_t UNIVERSAL_KIND = int64_t{1} << 62;
/// From 0001-01-01 to 1970-01-01.
constexpr int64_t EPOCH_TICKS = 621'355'968'000'000'000;

// Rounds down, not towards zero, so that moments before 1970 land on the right day: -1 second
// belongs to 1969-12-31.
sys_days DayOf(const AnalyticsDate& date) {
  return floor<days>(sys_seconds(seconds(static_cast<int64_t>(std::floor(date.epochSeconds())))));
}

}  // namespace

AnalyticsDate AnalyticsDate::FromEpochSeconds(double epochSeconds) {
  // Rounding to the nearest tick absorbs the small errors of a double; 1.5 seconds become
  // 15,000,000 ticks after the epoch. The mask then clears the top two bits before the kind is put
  // there.
  const auto ticks = static_cast<int64_t>(std::llround(epochSeconds * TICKS_PER_SECOND)) + EPOCH_TICKS;
  return AnalyticsDate((ticks & TICK_BITS) | UNIVERSAL_KIND);
}

// An unset date gives about -62 billion seconds, so callers that need a real moment must ask isSet
// first.
double AnalyticsDate::epochSeconds() const {
  return static_cast<double>(ticks() - EPOCH_TICKS) / static_cast<double>(TICKS_PER_SECOND);
}

std::string AnalyticsDate::Day() const {
  const year_month_day day(DayOf(*this));
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                     static_cast<unsigned>(day.day()));
}

std::string AnalyticsDate::Text() const {
  const auto whole = static_cast<int64_t>(std::floor(epochSeconds()));
  // What is left after the whole days: 90,061 seconds are one day and 3,661 seconds, printed as
  // 01:01:01.
  const int64_t secondOfDay = whole - DayOf(*this).time_since_epoch().count() * 86400;
  return fmt::format("{} {:02}:{:02}:{:02}", Day(), secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
}

int AnalyticsDate::year() const { return static_cast<int>(year_month_day(DayOf(*this)).year()); }

int AnalyticsDate::dayOfYear() const {
  const sys_days day = DayOf(*this);
  const sys_days firstOfYear = year_month_day(year_month_day(day).year(), January, std::chrono::day(1));
  return static_cast<int>((day - firstOfYear).count()) + 1;
}

int AnalyticsDate::weekday() const { return static_cast<int>(std::chrono::weekday(DayOf(*this)).iso_encoding()); }

int AnalyticsDate::weekOfYear() const {
  const sys_days day = DayOf(*this);
  const sys_days firstOfYear = year_month_day(year_month_day(day).year(), January, std::chrono::day(1));
  // Days between the Monday of week 1 and 1 January. In a year that begins on a Thursday this is
  // 3, so 4 January gives (3 + 3) / 7 + 1 = 1 and Monday the 5th gives (4 + 3) / 7 + 1 = 2.
  const int daysIntoFirstWeek = static_cast<int>(std::chrono::weekday(firstOfYear).iso_encoding()) - 1;
  return (dayOfYear() - 1 + daysIntoFirstWeek) / 7 + 1;
}

}  // namespace sv
