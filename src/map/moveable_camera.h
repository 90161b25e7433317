#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class Camera;

/// The hub's camera. It shakes with its trauma, which nothing in the hub raises.
class MoveableCamera : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

  void SetPosition(Vec2 position);
  Camera& camera() const;
  float shakeTrauma() const { return _shakeTrauma; }
  void SetShakeTrauma(float trauma);

  Vec2 shakeAmount{1, 1};
  float shakeRotation = 10;
  float shakeDecayRate = 1;
  float shakeSpeedMultiplier = 5;
  Vec2 shakeOffset{0};
  Vec2 unmodifiedPosition{0};

 private:
  Ref<Camera> _camera;
  float _shakeTrauma = 0;
};

}  // namespace sv
