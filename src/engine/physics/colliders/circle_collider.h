#pragma once

#include "engine/physics/collider.h"

namespace sv {

/// Under an uneven scale it stays round, and takes the larger factor.
class CircleCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  /// Before the node's scale.
  float radius() const { return _radius; }
  void SetRadius(float radius);
  std::vector<Vec2> points() const override;

 private:
  void Build() override { AddCircle(_radius); }

  float _radius = 0.5f;
};

}  // namespace sv
