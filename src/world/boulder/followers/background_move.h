#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

/// Drifts against the main camera's travel. On a node that the camera carries, that makes it look far away.
class BackgroundMove : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  /// Metres for each one that the camera travels.
  float offset = 0.01f;

  Vec2 initCamPos{0};
  Vec2 initPos{0};
};

}  // namespace sv
