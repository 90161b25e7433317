#pragma once

#include "engine/physics/collider.h"

namespace sv {

/// Any outline that does not cross itself, concave too, in either direction.
class PolygonCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnFieldsChanged() override { SetPoints(_points); }

  std::vector<Vec2> points() const override { return WithOffset(_points); }
  void SetPoints(std::vector<Vec2> points);

 private:
  void Build() override;

  std::vector<Vec2> _points;
  /// Kept, for a node whose scale changes every step.
  std::vector<std::vector<Vec2>> pieces;
};

}  // namespace sv
