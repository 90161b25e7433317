#pragma once

#include "engine/physics/collider.h"

namespace sv {

/// A rectangle around the offset. Boxes may be stacked edge to edge; for that, queries find them 8 mm smaller all
/// round.
class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  /// Before the node's scale.
  Vec2 size() const { return _size; }
  void SetSize(Vec2 size);
  /// Counter-clockwise from the top left.
  std::vector<Vec2> points() const override;

 private:
  void Build() override { AddBox(_size); }

  Vec2 _size{1};
};

}  // namespace sv
