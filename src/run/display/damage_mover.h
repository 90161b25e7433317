#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace sv {

class Camera;
class WorldLabel;

/// A damage number that jumps out of what was hit and flies to the goal's counter.
class DamageMover : public Component {
 public:
  static constexpr float UP_VELOCITY = 15;
  static constexpr float GRAVITY = -60;
  static constexpr float UP_DURATION = 0.25f;
  static constexpr float TOTAL_LIFETIME = 1;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void Update() override;

  void SetDamage(int damage);

 private:
  Vec2 velocity{0};
  float lifeTime = 0;
  Vec2 initPosition{0};
  bool isFlyingToCorner = false;
  Ref<Camera> _camera;
  Vec2 viewportTarget{1};
  Ref<WorldLabel> text;
  Gradient color;
};

}  // namespace sv
