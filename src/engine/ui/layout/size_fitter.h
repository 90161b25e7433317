#pragma once

#include "engine/ui/layout/layout.h"

namespace sv {

enum class FitAxes { Width, Height, Both };

/// Sizes its node to what it holds: the children of its row, column or grid, or else its label or image.
class SizeFitter : public Layout {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Measure(int axis) override;

 private:
  float ContentLength(int axis) const;

  FitAxes _fit = FitAxes::Both;
  Vec2 _min{0};
  Vec2 _max{UNLIMITED};
};

}  // namespace sv
