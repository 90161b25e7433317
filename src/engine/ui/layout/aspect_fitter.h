#pragma once

#include "engine/ui/layout/layout.h"

namespace sv {

enum class AspectFit { InsideParent, CoverParent, HeightFromWidth, WidthFromHeight };

/// Keeps its node's width `aspect` times its height.
class AspectFitter : public Layout {
 public:
  void Describe(Fields& fields) override;

  /// While it is not above 0, the size is left alone.
  float aspect = 1;

 protected:
  void Measure(int axis) override { Arrange(axis); }
  void Arrange(int axis) override;

 private:
  AspectFit _fit = AspectFit::InsideParent;
};

}  // namespace sv
