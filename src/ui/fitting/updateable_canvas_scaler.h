#pragma once

#include "engine/ui/canvas_scaler.h"

namespace sv {

/// A scaler whose changes can be applied before the end of the frame.
class UpdateableCanvasScaler : public CanvasScaler {
 public:
  void ForceUpdate();
};

}  // namespace sv
