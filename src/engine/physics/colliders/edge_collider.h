#pragma once

#include "engine/physics/collider.h"

namespace sv {

/// A line that things roll along without catching on its joints. Drawn from left to right it is solid from above, and
/// lets things through from below. Without points of its own it takes the outline that its node's `GroundMesh` has when
/// it is enabled.
class EdgeCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  std::vector<Vec2> points() const override;
  /// An empty list makes it read the `GroundMesh` again.
  void SetPoints(std::vector<Vec2> points);

 private:
  void Build() override { AddLine(line()); }
  const std::vector<Vec2>& line() const;

  std::vector<Vec2> _points;
};

}  // namespace sv
