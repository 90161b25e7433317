#pragma once

#include "engine/scene/component.h"

namespace sv {

class Label;

/// The metres from the level's start to the boulder.
class DistanceText : public Component {
 public:
  static constexpr int ORDER = 400;

  void Start() override;
  void LateUpdate() override;

 private:
  Ref<Label> _text;
  float _startX = 0;
};

}  // namespace sv
