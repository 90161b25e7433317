/*
 * Keeps a circle's radius and rebuilds the fixture when it changes.
 */
#include "engine/physics/colliders/circle_collider.h"

#include "engine/content/fields.h"

namespace sv {

SV_COMPONENT(CircleCollider);

void CircleCollider::Describe(Fields& fields) {
  fields("radius", _radius);
  Collider::Describe(fields);
}

void CircleCollider::SetRadius(float radius) {
  if (std::exchange(_radius, radius) != radius) Rebuild();
}

std::vector<Vec2> CircleCollider::points() const {
  // Gives 360 / 15 = 24 corners on the circle. Only this outline is angular; the fixture is a true
  // circle.
  constexpr int STEP_DEGREES = 15;
  std::vector<Vec2> outline;
  for (int angle = 0; angle < 360; angle += STEP_DEGREES) {
    outline.push_back(Direction(static_cast<float>(angle)) * _radius);
  }
  return WithOffset(std::move(outline));
}

}  // namespace sv
