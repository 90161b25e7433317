#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Puts the first canvas on or below its node under the camera of the game's own canvas, where there is one.
class CanvasCameraLookup : public Component {
 public:
  void Start() override;
};

}  // namespace sv
