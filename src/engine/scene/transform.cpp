#include "engine/scene/transform.h"

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace sv {

void Transform::SetPosition(Vec2 position) { SetLocalPosition(parentWorld().matrix.Inverse().Point(position)); }

void Transform::SetRotation(float degrees) {
  const World& parent = parentWorld();
  SetLocalRotation(parent.isMirrored() ? parent.rotation - degrees : degrees - parent.rotation);
}

void Transform::SetScale(Vec2 scale) {
  const Vec2 above = parentWorld().scale;
  SetLocalScale({above.x == 0 ? local.scale.x : scale.x / above.x, above.y == 0 ? local.scale.y : scale.y / above.y});
}

void Transform::SetPose(Vec2 position, float degrees) {
  SetPosition(position);
  SetRotation(degrees);
}

const Transform::World& Transform::parentWorld() const {
  static const World ORIGIN;
  const Node* parent = owner.parent();
  return parent ? parent->transform().world() : ORIGIN;
}

void Transform::Invalidate() {
  isStale = true;
  if (watchers > 0) {
    for (const auto& component : owner.components()) component->OnWatchedMove();
  }
  for (Node* child : owner.children()) {
    if (!child->transform().isStale) child->transform().Invalidate();
  }
}

void Transform::Refresh() const {
  const World& parent = parentWorld();
  const Vec2 right = local.rotation == 0 ? Vec2(1, 0) : Direction(local.rotation);
  const float squeeze = local.flip == 0 ? 1 : std::cos(local.flip * DEG_TO_RAD);
  cached.anchorPoint = anchor ? anchor->ResolveAnchor() : Vec2(0);
  const Vec2 origin = local.position + cached.anchorPoint;
  cached.matrix =
      parent.matrix * Affine{right * (local.scale.x * squeeze), Perpendicular(right) * local.scale.y, origin};
  cached.rotation = parent.isMirrored() ? parent.rotation - local.rotation : parent.rotation + local.rotation;
  cached.scale = parent.scale * local.scale;
  ++cached.revision;
  isStale = false;
}

}  // namespace sv
