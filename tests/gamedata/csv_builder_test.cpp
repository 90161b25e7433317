/*
 * Compares parsed sheets, blocks cut from them, written text and number readings with literal
 * expectations. Whole tables are compared at once, because every sheet is first copied into nested
 * vectors.
 */
#include "gamedata/csv_builder.h"

#include <gtest/gtest.h>

#include "gamedata/parse_helper.h"

namespace sv {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The sheet is addressed column first, the result row first: sheet(x, y) lands in rows[y][x].
Rows RowsOf(const CSVBuilder& sheet) {
  Rows rows(sheet.rowCount());
  for (int y = 0; y < sheet.rowCount(); ++y) {
    for (int x = 0; x < sheet.columnCount(); ++x) rows[y].push_back(sheet(x, y));
  }
  return rows;
}

TEST(CSVBuilderTest, TextIsSplitIntoRecordsAndCells) {
  const std::pair<std::string, Rows> cases[] = {
      {"a,b\r\nc,", {{"a", "b"}, {"c", ""}}}, {"a\n\nb\n", {{"a"}, {""}, {"b"}, {""}}},
      {"\"a,\nb\", c", {{"a,\nb", " c"}}},    {"a,\"b\nc,d", {{"a", ""}, {"c", "d"}}},
      {"a\rlost\nb", {{"a"}, {"b"}}},         {R"("""w""","say ""hi""",x""y)", {{"w", "say \"hi", "x\"y"}}}};
  for (const auto& [text, rows] : cases) EXPECT_EQ(RowsOf(CSVBuilder::Parse(text)), rows) << text;
  // All records need the same width, and a final line break opens one more record with a single
  // empty cell. "a,b\nc,d\n" therefore has widths 2, 2 and 1 and throws, while the one-column
  // "a\n\nb\n" above passes.
  for (const char* ragged : {"a,b\nc,d\n", "a,b\n\nc,d", "a\nb,c"}) {
    EXPECT_THROW(CSVBuilder::Parse(ragged), std::out_of_range) << ragged;
  }
}

TEST(CSVBuilderTest, BlocksAreCutOutAndWritten) {
  const CSVBuilder sheet = CSVBuilder::Parse("1,a,\n,,b\n2,,\n,c,d");
  // Two columns from column 1, row 0: the block ends before row 2, whose cells there are both
  // blank. Starting on that blank row gives no block.
  EXPECT_EQ(sheet.Subset(1, 0, 2)->ToCSV(), "a,\n,b");
  EXPECT_FALSE(sheet.Subset(1, 2, 2));
  EXPECT_THROW(sheet.Subset(2, 0, 2, 1), std::out_of_range);
  EXPECT_THROW(sheet(0, 4), std::out_of_range);

  CSVBuilder written;
  written.Write("x,y", true, false);
  written.Write(*sheet.Subset(1, 3, 2), false, true);
  written.ResetColumnCursor();
  written.Write("z", false, false);
  EXPECT_EQ(written.ToTSV(), "\"x,y\"\tc\td\nz\t\t");
}

TEST(CSVBuilderTest, CellsAreReadAsNumbers) {
  const std::pair<const char*, int> cases[] = {{"", 0},      {" 7 ", 7},    {"2.5", 2},
                                               {"-3.5", -4}, {"1e3", 1000}, {"(5)", -5},
                                               {"5-", -5},   {"¤+4", 4},    {"16,777,217.0", 16777217}};
  // 2.5 gives 2 and -3.5 gives -4, which neither truncation nor rounding away from zero would do.
  // 16,777,217 is 2^24 + 1, which a float cannot hold.
  for (const auto& [cell, number] : cases) EXPECT_EQ(ParseHelper::ParseCsvInt(cell, 0), number) << cell;
  for (const char* bad : {"word", " ", "NaN", "inf", "1e39", "--1", "1.2,3", "(", "0x10"}) {
    EXPECT_THROW(ParseHelper::ParseCsvInt(bad, 0), std::invalid_argument) << bad;
    EXPECT_THROW(ParseHelper::ParseCsvFloat(bad, 0), std::invalid_argument) << bad;
  }
  EXPECT_TRUE(ParseHelper::ParseCsvBool("1", 0));
  EXPECT_THROW(ParseHelper::ParseCsvBool("TRUE", 0), std::invalid_argument);
}

}  // namespace
}  // namespace sv
