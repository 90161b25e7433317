#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

class CSVBuilder;

/// Reads cells as a spreadsheet may have written them, whatever the locale: with white space around, a sign before or
/// after, parentheses for a negative, commas between thousands, an exponent or the sign "¤". Numbers must be finite.
class ParseHelper {
 public:
  // An empty cell is 0 or false. A bad one throws `std::invalid_argument`, whose message names `row`.

  /// A fraction is rounded, halves to the even neighbour.
  static int ParseCsvInt(std::string_view cell, int row);
  static float ParseCsvFloat(std::string_view cell, int row);
  /// Exactly "1" or "0".
  static bool ParseCsvBool(std::string_view cell, int row);
  /// The cells of the first column that are not empty.
  static std::vector<std::string> ParseCsvStringArray(const CSVBuilder& sheet);

  /// Takes "2.0", but not "2.5".
  static std::optional<int> TryParseInt(std::string_view text);
  static std::optional<float> TryParseFloat(std::string_view text);
};

}  // namespace sv
