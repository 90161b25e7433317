/*
 * Places children in equal cells by their index alone. The measured length and the placing both
 * rest on `CellsPerLine`, which may read the node's width, so the width has to be settled before
 * heights are worked out.
 */
#include "engine/ui/layout/grid_layout.h"

#include "engine/content/fields.h"

namespace sv {

SV_COMPONENT(GridLayout);

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cellSize", cellSize);
  fields("spacing", spacing);
  fields("columns", columns);
  fields("rows", rows);
}

// An inner width of 320 with cells of 100 and spacing of 10 gives 330.01 / 110, so 3 columns.
int GridLayout::CellsPerLine() const {
  if (rows > 0) return rows;
  if (columns > 0) return columns;
  // The allowance keeps a last cell that fits exactly from being lost to rounding.
  return std::max(1, FloorToInt((InnerLength(0) + spacing.x + 0.01f) / (cellSize.x + spacing.x)));
}

float GridLayout::BlockLength(int axis, int count) const {
  if (count == 0) return 0;
  const int perLine = CellsPerLine();
  // Seven children at 3 to a line take 3 cells along the line and (7 - 1) / 3 + 1 = 3 lines across
  // it.
  const int cells = axis == lineAxis() ? std::min(count, perLine) : (count - 1) / perLine + 1;
  return static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

float GridLayout::PreferredLength(int axis) const {
  return BlockLength(axis, static_cast<int>(members.size())) + padding.total()[axis];
}

void GridLayout::Arrange(int axis) {
  const int count = static_cast<int>(members.size());
  const int perLine = CellsPerLine();
  const float start = AlignedStart(axis, BlockLength(axis, count));
  for (int i = 0; i < count; ++i) {
    const int cell = axis == lineAxis() ? i % perLine : i / perLine;
    Place(i, axis, start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
  }
}

}  // namespace sv
