#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Turns the label on its node white and fades it out, a hundredth each frame.
class FadeText : public Component {
 public:
  void Update() override;
};

}  // namespace sv
