/*
 * Keeps a box's size and rebuilds the fixture when it changes; `points` gives the full rectangle,
 * while `AddBox` may build a slightly smaller one.
 */
#include "engine/physics/colliders/box_collider.h"

#include "engine/content/fields.h"

namespace sv {

SV_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields& fields) {
  fields("size", _size);
  Collider::Describe(fields);
}

void BoxCollider::SetSize(Vec2 size) {
  if (std::exchange(_size, size) != size) Rebuild();
}

std::vector<Vec2> BoxCollider::points() const {
  const Vec2 half = _size / 2.0f;
  return WithOffset({Vec2(-half.x, half.y), -half, Vec2(half.x, -half.y), half});
}

}  // namespace sv
