/*
 * Converts between configuration text and a plain number of seconds. Reading splits the text into
 * a number and a unit name, maps the name to an interval and multiplies by that interval's length.
 * Writing works the other way and picks the largest unit that fits. Both directions take their
 * lengths from `IntervalToSeconds`, so a new unit needs an entry there, a name in each direction
 * and a place in the list below.
 */
#include "gamedata/remoteconfig/duration.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/strings.h"
#include "gamedata/parse_helper.h"

namespace sv {
namespace {

using enum Duration::Interval;

// `ToString` takes the first unit that fits, so the order matters: with SECOND in front, 90 would
// become "90 seconds" instead of "1.5 minutes".
constexpr Duration::Interval LARGEST_FIRST[] = {WEEK, DAY, HOUR, MINUTE, SECOND};

}  // namespace

float Duration::ParseToSeconds(std::string_view text) {
  const std::vector<std::string> pieces = Split(text, ' ');
  // A wrong shape or number throws `std::runtime_error`, but an unknown unit throws
  // `std::invalid_argument`, which does not derive from it. A caller that handles bad text has to
  // catch both.
  if (pieces.size() != 2) throw std::runtime_error(fmt::format("'{}' is no duration", text));
  const std::string_view number = Trim(pieces[0]);
  float count = 0;
  if (!number.empty()) {
    const std::optional<float> parsed = ParseHelper::TryParseFloat(std::string(number));
    if (!parsed) throw std::runtime_error(fmt::format("'{}' is no number", number));
    count = *parsed;
  }
  const std::string_view unit = Trim(pieces[1]);
  // "1.5 hours" gives 1.5 * 3600 = 5400.
  return count * IntervalToSeconds(unit.empty() ? SECOND : ParseDurationInterval(unit));
}

Duration::Interval Duration::ParseDurationInterval(std::string_view text) {
  const auto is = [text](std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, text) != names.end();
  };
  if (is({"s", "sec", "secs", "second", "seconds"})) return SECOND;
  if (is({"m", "min", "mins", "minute", "minutes"})) return MINUTE;
  if (is({"h", "hour", "hours"})) return HOUR;
  if (is({"d", "day", "days"})) return DAY;
  if (is({"w", "week", "weeks"})) return WEEK;
  throw std::invalid_argument(fmt::format("Incorrect interval '{}'", text));
}

float Duration::IntervalToSeconds(Interval interval) {
  switch (interval) {
    case SECOND: return 1;
    case MINUTE: return 60;
    case HOUR: return 3600;
    case DAY: return 86400;
    case WEEK: return 604800;
  }
  return 0;
}

std::string_view Duration::IntervalToString(Interval interval, float count) {
  const bool isOne = count <= 1;
  switch (interval) {
    case SECOND: return isOne ? "second" : "seconds";
    case MINUTE: return isOne ? "minute" : "minutes";
    case HOUR: return isOne ? "hour" : "hours";
    case DAY: return isOne ? "day" : "days";
    case WEEK: return isOne ? "week" : "weeks";
  }
  return {};
}

std::string Duration::ToString() const {
  std::string text;
  float remainder = secondsValue;
  for (const Interval interval : LARGEST_FIRST) {
    const float unit = IntervalToSeconds(interval);
    if (remainder < unit) continue;
    if (!text.empty()) text += ' ';
    // The count keeps its fraction, so the first unit that fits takes up the whole remainder, bar
    // rounding: 5400 becomes "1.5 hours", not an hour and 30 minutes.
    const float count = remainder / unit;
    text += fmt::format("{} {}", count, IntervalToString(interval, count));
    remainder -= count * unit;
  }
  return text;
}

}  // namespace sv
