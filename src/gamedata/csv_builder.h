#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

/// A sheet of text cells, addressed by column `x` and row `y` from 0. It knows nothing of headers or types.
/// Whatever reaches outside the sheet throws `std::out_of_range`.
class CSVBuilder {
 public:
  /// Cells by column, then by row.
  using Block = std::vector<std::vector<std::string>>;

  struct Cursor {
    int x = 0;
    int y = 0;
  };

  CSVBuilder() : CSVBuilder(0, 0) {}
  CSVBuilder(int rowCount, int columnCount);

  /// Every record must have as many cells as the widest, so a blank line or a final line break fails a sheet of
  /// several columns. A cell loses all its outer quotes. An unclosed quote or a lone CR drops the rest of its line.
  static CSVBuilder Parse(std::string_view text);

  int rowCount() const { return rows; }
  int columnCount() const { return columns; }
  const std::string& operator()(int x, int y) const;
  /// With `height` 0 the block ends above its first empty row, and is nothing if that is `startY`.
  std::optional<CSVBuilder> Subset(int startX, int startY, int width, int height = 0) const;

  /// These write at the cursor, growing the sheet, and may then move the cursor past what they wrote.
  void Write(const Block& block, bool moveXCursor, bool moveYCursor);
  void Write(const std::string& cell, bool moveXCursor, bool moveYCursor);
  void Write(const CSVBuilder& sheet, bool moveXCursor, bool moveYCursor);
  void ResetColumnCursor() { cursor.x = 0; }

  /// No line break follows the last row.
  std::string ToDSV(std::string_view delimiter) const;
  std::string ToCSV() const { return ToDSV(","); }
  std::string ToTSV() const { return ToDSV("\t"); }
  /// With the empty cells under the cursor.
  std::string DebugContents() const;

  Cursor cursor;

 private:
  void RectangularizeArray(int numRows, int numColumns);
  Block CopyBlock(int startX, int startY, int width, int height) const;
  int HeightOfBlock(int startX, int startY, int width) const;

  int rows;
  int columns;
  /// By row; all are equally long. It also covers the cursor, which may lie outside the content.
  std::vector<std::vector<std::string>> _sheet;
};

}  // namespace sv
