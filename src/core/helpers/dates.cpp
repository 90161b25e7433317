/*
 * Finds the start of a week by stepping back whole UTC days.
 */
#include "core/helpers/dates.h"

#include <chrono>

namespace sv {

int64_t StartOfWeek(int64_t epochSeconds, DayOfWeek startOfWeek) {
  using namespace std::chrono;
  const sys_days day = floor<days>(sys_seconds(seconds(epochSeconds)));
  // Weekdays subtract modulo 7, giving 0 to 6 days: second 0 is a Thursday, so a Monday start goes
  // back 3 days, to -259200.
  const sys_seconds start = day - (weekday(day) - weekday(static_cast<unsigned>(startOfWeek)));
  return start.time_since_epoch().count();
}

}  // namespace sv
