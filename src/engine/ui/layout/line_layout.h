#pragma once

#include "engine/ui/layout/layout_group.h"

namespace sv {

/// Lines the children up. They keep their own sizes, unless they are flexible (`LayoutElement`) or stretched.
class LineLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;

  float spacing = 0;
  /// Makes every child as tall as the row, or as wide as the column.
  bool stretch = false;
  /// When the line is too long, the children with a `SizeFitter` give way, as a button's label does.
  bool squeeze = false;

 protected:
  explicit LineLayout(int axis) : mainAxis(axis) {}
  float PreferredLength(int axis) const override;
  void Arrange(int axis) override;

 private:
  /// What a member takes up before anything spare is shared out.
  float BaseLength(const Member& member, int axis) const;
  float LineLength() const;
  /// Its part in taking up a surplus of room, or in making up for a lack of it.
  float Share(const Member& member, float surplus) const;
  void ArrangeAlong();
  void ArrangeAcross(int axis);

  int mainAxis;
};

/// From left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

/// From the top down.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

}  // namespace sv
