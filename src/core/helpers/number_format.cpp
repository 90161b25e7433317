/*
 * Turns numbers into display text. The two `FormatValue` overloads choose a format by kind, and
 * the float one builds on `FormatFixed` for its decimals.
 */
#include "core/helpers/number_format.h"

#include <fmt/core.h>

#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "ui/localization/sv_localization.h"

namespace sv {
namespace {

std::string SecondLabel() { return SVLocalization::GetTranslation("SHORT_SECOND_LABEL"); }

}  // namespace

std::string FormatValue(NumberFormat format, int value) {
  switch (format) {
    case NumberFormat::Multiplier:
    case NumberFormat::PreciseMultiplier: return fmt::format("{}x", value);
    // An integer is already in percent, so 25 gives 25%, while the float overload takes a fraction
    // and turns 0.25 into 25%.
    case NumberFormat::Percentage: return fmt::format("{}%", value);
    case NumberFormat::Duration: return fmt::format("{}s", value);
    default: return std::to_string(value);
  }
}

std::string FormatValue(NumberFormat format, float value) {
  switch (format) {
    case NumberFormat::Int: return std::to_string(RoundToInt(value));
    case NumberFormat::Percentage: return fmt::format("{}%", RoundToInt(value * 100));
    case NumberFormat::Duration: return FormatFixed(value, 2) + SecondLabel();
    // The value is the seconds between events and is shown as events per second: 0.5 gives 2.0. An
    // interval of 0 shows 0.0 rather than infinity.
    case NumberFormat::Rate: return FormatFixed(value == 0 ? 0 : 1 / value, 1) + "/" + SecondLabel();
    case NumberFormat::Multiplier: return FormatFixed(value, 2) + "x";
    case NumberFormat::PreciseMultiplier: return FormatFixed(value, 3) + "x";
    default: return FormatFixed(value, 2);
  }
}

// Rounds halves away from zero, as the decimal text reads. For 1.005f and 2 decimals, the shortest
// text 1.005 becomes 1.00500000000e2, which parses as 100.5, rounds to 101 and prints as 1.01.
std::string FormatFixed(float value, int decimals) {
  // The decimal point is moved in the text, since 1.005f is a hair below what its author wrote.
  const auto shifted = ParseNumber<double>(
      fmt::format("{:.{}f}e{}", *ParseNumber<double>(fmt::format("{}", value)), decimals + 9, decimals));
  // Adding 0 turns a negative zero into a plain one.
  const double rounded = shifted ? std::round(*shifted) / std::pow(10, decimals) + 0.0 : value;
  return fmt::format("{:.{}f}", rounded, decimals);
}

std::string ToCommaString(int number) { return std::to_string(number); }

std::string ToOrdinalSuffixString(int number) {
  // Besides leaving out the suffix, this keeps the remainders below from going negative and
  // indexing before the array.
  if (number <= 0) return std::to_string(number);
  constexpr const char* SUFFIXES[] = {"th", "st", "nd", "rd"};
  // The tens digit decides first: 112 has a 1 there and gets "th", while 22 gets "nd" from its
  // last digit.
  const bool isTeen = number % 100 / 10 == 1;
  return std::to_string(number) + SUFFIXES[isTeen || number % 10 > 3 ? 0 : number % 10];
}

}  // namespace sv
