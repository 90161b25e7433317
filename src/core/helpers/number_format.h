#pragma once

#include <string>

namespace sv {

/// How a stat is shown.
enum class NumberFormat { Raw, Int, Percentage, Duration, Rate, Multiplier, PreciseMultiplier };

/// The number as it is, with the format's unit.
std::string FormatValue(NumberFormat format, int value);
/// A `Percentage` is given as a share of 1, and a `Rate` as the seconds between two events.
std::string FormatValue(NumberFormat format, float value);

/// With exactly that many decimals. The last is rounded as the number is written, halves away from zero.
std::string FormatFixed(float value, int decimals);
/// Plain digits: the game shows no group separators.
std::string ToCommaString(int number);
/// "1st", "12th", "23rd"; no suffix for 0 and below.
std::string ToOrdinalSuffixString(int number);

}  // namespace sv
