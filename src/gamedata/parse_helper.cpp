/*
 * Turns the text of spreadsheet cells into numbers, booleans and lists. Numbers go through
 * ParseDecorated, which peels off the currency sign, the sign or the parentheses before it reads
 * the digits as a double. The TryParse methods answer bad text with nothing, while the ParseCsv
 * methods for single cells throw through Reject.
 */
#include "gamedata/parse_helper.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "gamedata/csv_builder.h"

namespace sv {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
constexpr std::string_view CURRENCY_SIGN = "¤";

// Takes off one mark, from the start if it is there and otherwise from the end, then trims, so
// that "- 5" leaves "5".
bool StripAtEitherEnd(std::string_view& text, std::string_view mark) {
  if (text.starts_with(mark)) {
    text.remove_prefix(mark.size());
  } else if (text.ends_with(mark)) {
    text.remove_suffix(mark.size());
  } else {
    return false;
  }
  text = Trim(text, WHITE_SPACE);
  return true;
}

/// Takes off one sign or pair of parentheses, and gives 1 or -1.
int StripSign(std::string_view& text) {
  if (text.starts_with('(') && text.ends_with(')')) {
    text = Trim(text.substr(1, text.size() - 2), WHITE_SPACE);
    return -1;
  }
  if (StripAtEitherEnd(text, "-")) return -1;
  StripAtEitherEnd(text, "+");
  return 1;
}

std::optional<double> ParseDecorated(std::string_view text) {
  text = Trim(text, WHITE_SPACE);
  // The currency sign may stand outside or inside the sign: "¤-5" loses it here, "-¤5" and "(¤5)"
  // only after StripSign. The flag keeps a second one from being taken off.
  const bool hadCurrency = StripAtEitherEnd(text, CURRENCY_SIGN);
  const int sign = StripSign(text);
  if (!hadCurrency) StripAtEitherEnd(text, CURRENCY_SIGN);
  // This also keeps out a second sign, "inf" and "nan".
  if (text.find_first_of("0123456789.") != 0) return std::nullopt;
  // Commas go from the whole part only: "1,234.5" is cut into "1,234" and ".5" and read as 1234.5.
  // The minimum covers text of digits alone, where the search finds no end.
  const size_t wholeLength = std::min(text.find_first_not_of("0123456789,"), text.size());
  const auto number =
      ParseNumber<double>(ReplaceAll(std::string(text.substr(0, wholeLength)), ",", "").append(text, wholeLength));
  return number ? std::optional(sign * *number) : std::nullopt;
}

[[noreturn]] void Reject(std::string_view type, std::string_view cell, int row) {
  throw std::invalid_argument(fmt::format("Invalid {} on row {}: {}", type, row, cell));
}

}  // namespace

int ParseHelper::ParseCsvInt(std::string_view cell, int row) {
  if (cell.empty()) return 0;
  // "2.5" fails here, then reads as a fraction and rounds to 2.
  if (const auto whole = TryParseInt(cell)) return *whole;
  if (const auto fraction = TryParseFloat(cell)) return RoundToInt(*fraction);
  Reject("Int", cell, row);
}

float ParseHelper::ParseCsvFloat(std::string_view cell, int row) {
  if (cell.empty()) return 0;
  if (const auto number = TryParseFloat(cell)) return *number;
  Reject("Float", cell, row);
}

bool ParseHelper::ParseCsvBool(std::string_view cell, int row) {
  if (cell == "1") return true;
  if (cell.empty() || cell == "0") return false;
  Reject("Boolean", cell, row);
}

std::vector<std::string> ParseHelper::ParseCsvStringArray(const CSVBuilder& sheet) {
  std::vector<std::string> cells;
  for (int y = 0; y < sheet.rowCount(); ++y) {
    if (!sheet(0, y).empty()) cells.push_back(sheet(0, y));
  }
  return cells;
}

std::optional<int> ParseHelper::TryParseInt(std::string_view text) {
  const auto number = ParseDecorated(text);
  // The number must come back equal from int, which lets 2.0 through and stops 2.5.
  return number && ToInt(*number) == *number ? std::optional(ToInt(*number)) : std::nullopt;
}

std::optional<float> ParseHelper::TryParseFloat(std::string_view text) {
  const auto number = ParseDecorated(text);
  // Checked while still a double, as casting a value beyond the range of float is undefined.
  if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*number);
}

}  // namespace sv
