#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Gives the canvas on its node the main camera.
class AttachCameraToCanvas : public Component {
 public:
  void Start() override;
};

}  // namespace sv
