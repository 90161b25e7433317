#pragma once

#include "ui/fitting/layout_updater.h"

namespace sv {

/// Widens its rectangle to `minWidth` when it is narrower.
class SizeLimiter : public LayoutUpdater {
 public:
  void Describe(Fields& fields) override;
  void UpdateLayout();

 private:
  void Fit() override { UpdateLayout(); }

  float minWidth = 0;
};

}  // namespace sv
