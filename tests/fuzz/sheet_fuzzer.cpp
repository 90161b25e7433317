/*
 * Parses arbitrary bytes as a sheet, reads each cell as an integer and a float, and writes the
 * sheet out again.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "gamedata/csv_builder.h"
#include "gamedata/parse_helper.h"

// A downloaded sheet, on its way from the disk to numbers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  sv::CSVBuilder sheet;
  try {
    sheet = sv::CSVBuilder::Parse({reinterpret_cast<const char*>(bytes), size});
  } catch (const std::out_of_range&) {
    return 0;
  }
  for (int y = 0; y < sheet.rowCount(); ++y) {
    for (int x = 0; x < sheet.columnCount(); ++x) {
      sv::ParseHelper::TryParseInt(sheet(x, y));
      // Text that is no number counts as 0 and passes; a NaN or infinity that got through would
      // abort.
      if (!std::isfinite(sv::ParseHelper::TryParseFloat(sheet(x, y)).value_or(0))) std::abort();
    }
  }
  sheet.Subset(0, 0, sheet.columnCount()).value_or(sheet).ToCSV();
  return 0;
}
