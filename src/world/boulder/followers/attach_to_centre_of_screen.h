#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Stays with the main camera: at once sideways, with a lag up and down.
class AttachToCentreOfScreen : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

 private:
  float lerpSpeed = 0;
  float yOffset = 0;
};

}  // namespace sv
