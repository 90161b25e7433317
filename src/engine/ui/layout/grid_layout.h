#pragma once

#include "engine/ui/layout/layout_group.h"

namespace sv {

/// Gives the children equal cells, row by row, with as many columns as fit its width.
class GridLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  /// Above 0, fixes the number of columns.
  int columns = 0;
  /// Above 0, fixes the number of rows instead and fills column by column, for a list that scrolls sideways.
  int rows = 0;

 protected:
  float PreferredLength(int axis) const override;
  void Arrange(int axis) override;

 private:
  /// How many cells there are to a row, or to a column when `rows` is fixed. At least 1.
  int CellsPerLine() const;
  float BlockLength(int axis, int count) const;
  int lineAxis() const { return rows > 0 ? 1 : 0; }
};

}  // namespace sv
