/*
 * Works out leaderboard periods and converts times to and from ISO text, all in UTC. Periods are
 * counted in whole days since the epoch, so no time zone or daylight saving shifts them.
 */
#include "server/periods.h"

#include <ctime>

namespace sv::server {
namespace {

constexpr int64_t DAY = 86400;

// Plain division rounds towards zero, which would put second -1 in day 0; the correction gives day
// -1.
int64_t FloorDiv(int64_t value, int64_t by) { return value / by - (value % by != 0 && (value < 0) != (by < 0)); }

}  // namespace

std::optional<Reset::Kind> Reset::KindNamed(const std::string& name) {
  if (name == "never") return Kind::Never;
  if (name == "daily") return Kind::Daily;
  if (name == "weekly") return Kind::Weekly;
  return std::nullopt;
}

int64_t Reset::PeriodStart(int64_t epoch) const {
  const int64_t day = FloorDiv(epoch, DAY);
  switch (kind) {
    case Kind::Never: return 0;
    case Kind::Daily: return day * DAY;
    case Kind::Weekly: {
      // The first of January 1970 was a Thursday.
      const int64_t weekdayOfDay = ((day + 4) % 7 + 7) % 7;
      // Steps back to the latest start day. With `weekday` 1, day 10 is a Sunday: (0 - 1 + 7) % 7
      // = 6, so the week began on day 4, a Monday.
      return (day - (weekdayOfDay - weekday + 7) % 7) * DAY;
    }
  }
  return 0;
}

int64_t Reset::PeriodLength() const {
  switch (kind) {
    case Kind::Never: return 0;
    case Kind::Daily: return DAY;
    case Kind::Weekly: return 7 * DAY;
  }
  return 0;
}

std::string IsoDate(int64_t epoch) {
  const std::time_t time = epoch;
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

std::optional<int64_t> ParseIsoDate(const std::string& text) {
  std::tm parts{};
  int consumed = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                  &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &consumed) != 6)
    return std::nullopt;
  std::string rest = text.substr(consumed);
  // Fractions are dropped, not rounded.
  if (!rest.empty() && rest[0] == '.') {
    size_t digits = 1;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
    rest.erase(0, digits);
  }
  if (rest != "Z" && rest != "+00:00" && !rest.empty()) return std::nullopt;
  parts.tm_year -= 1900;
  parts.tm_mon -= 1;
  // `timegm` reads the parts as UTC, where `mktime` would apply the machine's time zone.
  return static_cast<int64_t>(timegm(&parts));
}

}  // namespace sv::server
