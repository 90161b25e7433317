/*
 * Turns a growth rule into the cells of a column, and reads and writes the rule in its authored
 * form. At works from the rule and the row alone, so rows can be asked for in any order.
 */
#include "gamedata/growth.h"

#include "engine/base/math.h"

namespace sv {
namespace {

constexpr int SIGNIFICANT_DIGITS = 3;

// Rounds to SIGNIFICANT_DIGITS: 1234 has the unit 10 and becomes 1230. Zero is handled first, as
// it has no logarithm.
double Tidy(double value) {
  if (value == 0) return 0;
  const double unit = std::pow(10.0, std::floor(std::log10(std::abs(value))) + 1 - SIGNIFICANT_DIGITS);
  return std::round(value / unit) * unit;
}

}  // namespace

void Growth::Describe(Fields& fields) {
  fields("from", from);
  fields("to", to);
  fields("times", times);
  fields("gain", gain);
  fields("plus", plus);
  fields("every", every);
}

float Growth::At(int row, int rowCount) const {
  const int step = row / every;
  // At least 1, so that one row, or no rowCount, does not divide by zero. From 6 to 3 over 4 rows,
  // lastStep is 3 and increase is -1, which makes row 2 a 4.
  const int lastStep = std::max((rowCount - 1) / every, 1);
  const double increase = to ? (*to - from) / lastStep : from * gain + plus;
  return static_cast<float>(Tidy(from * std::pow(times, step) + increase * step));
}

int Growth::IntAt(int row, int rowCount) const { return RoundToInt(At(row, rowCount)); }

void FieldCodec<Growth>::Read(Growth& value, const Data& data, const FieldScope& scope) {
  if (!data.isMap()) {
    value = data.AsNumber();
    return;
  }
  ReadFields(value, data, scope);
  if (value.every >= 1) return;
  // Set before the failure is reported, because At divides by it.
  value.every = 1;
  data.Fail("'every' is at least 1");
}

Data FieldCodec<Growth>::Write(const Growth& value) { return Fields::Of(const_cast<Growth&>(value)).Write(); }

}  // namespace sv
