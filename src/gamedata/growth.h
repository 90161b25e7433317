#pragma once

#include <optional>

#include "engine/content/fields.h"

namespace sv {

/// One column of a long table, authored as a rule in place of its cells:
///
///     12                              the same in every row
///     {from: 6, to: 3}                evenly from the first row to the last
///     {from: 10, times: 1.04}         4% more with each row
///     {from: 10, gain: 0.1}           a tenth of the first cell more with each row
///     {from: 1, plus: 1, every: 10}   one more every ten rows
///
/// What `to`, `gain` and `plus` add comes on top of `times`. Cells keep three significant digits, so they read well on
/// a card and pass through a sheet unchanged.
struct Growth {
  Growth(double from = 0) : from(from) {}
  void Describe(Fields& fields);

  /// `row` counts from 0. Only `to` needs the number of rows.
  float At(int row, int rowCount = 0) const;
  int IntAt(int row, int rowCount = 0) const;

  double from;
  std::optional<double> to;
  double times = 1;
  double gain = 0;
  double plus = 0;
  int every = 1;
};

SV_FIELD_CODEC(Growth);

}  // namespace sv
