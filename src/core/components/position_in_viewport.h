#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class Camera;

/// Moves its node to a point of the view whenever it is enabled.
class PositionInViewport : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

 private:
  bool moveX = false;
  bool moveY = false;
  /// From 0 to 1, from the bottom left.
  Vec2 targetViewport{0};
  /// By default the main one.
  Ref<Camera> camera;
};

}  // namespace sv
