#pragma once

#include "ui/fitting/layout_updater.h"

namespace sv {

/// Gives the image on its node the size of its sprite.
class ImagePivot : public LayoutUpdater {
 public:
  void UpdatePivot();

 private:
  void Fit() override { UpdatePivot(); }
};

}  // namespace sv
