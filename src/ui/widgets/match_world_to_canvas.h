#pragma once

#include "engine/scene/component.h"

namespace sv {

class Camera;

/// Keeps an element of a canvas over something in the world, and deactivates it once that is gone or inactive.
class MatchWorldToCanvas : public Component {
 public:
  /// After the cameras have moved.
  static constexpr int ORDER = 500;

  void Describe(Fields& fields) override;
  void LateUpdate() override;

  Ref<Node> worldObject;
  /// The main camera when left out.
  Ref<Camera> worldObjectCamera;
};

}  // namespace sv
