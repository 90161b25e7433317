/*
 * Turns delimited text into a rectangular sheet of cells and back. Parsing cuts the text into
 * records and these into cells, gathers them by column in a Block and hands that to Write, through
 * which all content enters a sheet. Subset and the writing of a whole sheet go the same way, with
 * CopyBlock as their source. The array behind a sheet also holds a place for the cursor, so rows
 * and columns, not the array's size, tell what counts as content.
 */
#include "gamedata/csv_builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/strings.h"

namespace sv {
namespace {

constexpr size_t NONE = std::string_view::npos;

/// The first of the characters that is outside quotes, or a quote that is never closed, or the end.
size_t FindUnquoted(std::string_view text, size_t from, std::string_view stopsAndQuote) {
  // A closed pair of quotes is jumped over whole, so doubled quotes need no case of their own: in
  // "a""b",c the pairs "a" and "b" are skipped in turn and the search stops at the comma.
  while (true) {
    const size_t stop = text.find_first_of(stopsAndQuote, from);
    if (stop == NONE) return text.size();
    const size_t closingQuote = text[stop] == '"' ? text.find('"', stop + 1) : NONE;
    if (closingQuote == NONE) return stop;
    from = closingQuote + 1;
  }
}

std::vector<std::string_view> SplitRecords(std::string_view text) {
  std::vector<std::string_view> records;
  for (size_t start = 0;;) {
    const size_t end = FindUnquoted(text, start, "\r\n\"");
    records.push_back(text.substr(start, end - start));
    // Searching on from the stop makes CR LF a single break. Text that ends in a line feed yields
    // one more record, an empty one.
    const size_t lineFeed = text.find('\n', end);
    if (lineFeed == NONE) return records;
    start = lineFeed + 1;
  }
}

std::vector<std::string> SplitCells(std::string_view record) {
  std::vector<std::string> cells;
  // The <= keeps the empty cell behind a last comma: a record of "a," gives "a" from 0 and an
  // empty cell from 2. An empty record likewise gives one empty cell.
  for (size_t start = 0; start <= record.size();) {
    const size_t end = FindUnquoted(record, start, ",\"");
    cells.push_back(ReplaceAll(std::string(Trim(record.substr(start, end - start), "\"")), "\"\"", "\""));
    start = end + 1;
  }
  return cells;
}

std::string Quoted(const std::string& cell) {
  // Quotes are doubled only in a cell that gets wrapped: x "y", z becomes "x ""y"", z".
  return cell.find_first_of(",\n") == NONE ? cell : '"' + ReplaceAll(cell, "\"", "\"\"") + '"';
}

CSVBuilder SheetOf(const CSVBuilder::Block& block) {
  CSVBuilder sheet;
  sheet.Write(block, false, true);
  return sheet;
}

}  // namespace

CSVBuilder::CSVBuilder(int rowCount, int columnCount) : rows(rowCount), columns(columnCount) {
  RectangularizeArray(rowCount, columnCount);
}

CSVBuilder CSVBuilder::Parse(std::string_view text) {
  Block block;
  for (const std::string_view record : SplitRecords(text)) {
    std::vector<std::string> cells = SplitCells(record);
    if (block.empty()) block.resize(cells.size());
    if (cells.size() != block.size()) {
      throw std::out_of_range(
          fmt::format("Row {} has {} cells, but the first has {}", block[0].size(), cells.size(), block.size()));
    }
    for (size_t x = 0; x < cells.size(); ++x) block[x].push_back(std::move(cells[x]));
  }
  return SheetOf(block);
}

const std::string& CSVBuilder::operator()(int x, int y) const {
  // The test uses the counts and not the array, so the spare cells under the cursor cannot be
  // read.
  if (x < 0 || y < 0 || x >= columns || y >= rows) {
    throw std::out_of_range(fmt::format("Column {} of row {} is outside the sheet", x, y));
  }
  return _sheet[y][x];
}

std::optional<CSVBuilder> CSVBuilder::Subset(int startX, int startY, int width, int height) const {
  // A startY below the last row measures as 0 and gives nothing, whereas an explicit height that
  // reaches below it throws in CopyBlock.
  if (height == 0) height = HeightOfBlock(startX, startY, width);
  if (height == 0) return std::nullopt;
  return SheetOf(CopyBlock(startX, startY, width, height));
}

void CSVBuilder::Write(const Block& block, bool moveXCursor, bool moveYCursor) {
  const int width = static_cast<int>(block.size());
  const int height = block.empty() ? 0 : static_cast<int>(block[0].size());
  RectangularizeArray(cursor.y + height, cursor.x + width);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) _sheet.at(cursor.y + y).at(cursor.x + x) = block[x].at(y);
  }
  // Taken between the two growths: cells that the last line adds just for the moved cursor stay
  // uncounted until a later write.
  rows = static_cast<int>(_sheet.size());
  columns = static_cast<int>(_sheet[0].size());
  if (moveXCursor) cursor.x += width;
  if (moveYCursor) cursor.y += height;
  RectangularizeArray(cursor.y + 1, cursor.x + 1);
}

void CSVBuilder::Write(const std::string& cell, bool moveXCursor, bool moveYCursor) {
  Write(Block(1, std::vector{cell}), moveXCursor, moveYCursor);
}

void CSVBuilder::Write(const CSVBuilder& sheet, bool moveXCursor, bool moveYCursor) {
  Write(sheet.CopyBlock(0, 0, sheet.columns, sheet.rows), moveXCursor, moveYCursor);
}

std::string CSVBuilder::ToDSV(std::string_view delimiter) const {
  std::string text;
  for (int y = 0; y < rows; ++y) {
    if (y > 0) text += '\n';
    for (int x = 0; x < columns; ++x) {
      if (x > 0) text += delimiter;
      text += Quoted(_sheet[y][x]);
    }
  }
  return text;
}

std::string CSVBuilder::DebugContents() const {
  std::string text;
  for (const auto& row : _sheet) text += Join(row, ",") + ",\n";
  return text;
}

void CSVBuilder::RectangularizeArray(int numRows, int numColumns) {
  // The array never shrinks and keeps at least one cell, so Write can read _sheet[0] even after an
  // empty block. Asked for 5 rows and 1 column, an array of 2 rows and 3 columns becomes 5 by 3.
  const size_t width = std::max<size_t>(std::max(numColumns, 1), _sheet.empty() ? 0 : _sheet[0].size());
  _sheet.resize(std::max<size_t>(std::max(numRows, 1), _sheet.size()));
  for (auto& row : _sheet) row.resize(width);
}

CSVBuilder::Block CSVBuilder::CopyBlock(int startX, int startY, int width, int height) const {
  Block block;
  for (int x = startX; x < startX + width; ++x) {
    auto& column = block.emplace_back();
    for (int y = startY; y < startY + height; ++y) column.push_back((*this)(x, y));
  }
  return block;
}

int CSVBuilder::HeightOfBlock(int startX, int startY, int width) const {
  const auto hasContent = [&](int y) {
    for (int x = startX; x < startX + width; ++x) {
      if (!(*this)(x, y).empty()) return true;
    }
    return false;
  };
  int end = startY;
  while (end < rows && hasContent(end)) ++end;
  return end - startY;
}

}  // namespace sv
