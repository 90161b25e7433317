#pragma once

#include "engine/scene/component.h"

namespace sv {

class PolygonCollider;

/// On a child of a piece of ground: turns the ground's outline into a mask, so that what strikes the ground shows only
/// inside it. Run it from the content as `Node:GenerateMeshForGroundImpacts`; nothing calls it by itself.
class MeshProvider : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Adds a mask, if there is none, cut to the outline of `sourceCollider` (or of the parent's polygon collider) in
  /// the collider's own space. Without a collider it adds the mask and stops.
  void GenerateMeshForGroundImpacts();

 private:
  Ref<PolygonCollider> sourceCollider;
};

}  // namespace sv
