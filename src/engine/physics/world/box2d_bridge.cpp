/*
 * Moves bodies by hand in a way that also wakes what touches them or is jointed to them, and finds
 * the closest point on a single convex piece.
 */
#include "engine/physics/world/box2d_bridge.h"

#include <box2d/b2_distance.h>

namespace sv {

void WakeWithNeighbours(b2Body& body) {
  body.SetAwake(true);
  for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
  for (const b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

void Place(b2Body& body, Vec2 position, float degrees) {
  if (!IsInWorld(position) || !std::isfinite(degrees)) return;
  // Setting the same pose again would wake the body and its neighbours each time.
  if (position == FromBox2D(body.GetPosition()) && degrees * DEG_TO_RAD == body.GetAngle()) return;
  body.SetTransform(ToBox2D(position), degrees * DEG_TO_RAD);
  WakeWithNeighbours(body);
}

Vec2 ClosestPointOf(const b2Fixture& fixture, int child, Vec2 point) {
  const b2Shape& shape = *fixture.GetShape();
  const b2Vec2 target = ToBox2D(point);
  b2DistanceInput input;
  input.proxyA.Set(&shape, child);
  input.proxyB.Set(&target, 1, 0);
  input.transformA = fixture.GetBody()->GetTransform();
  input.transformB.SetIdentity();
  // Leaves out the thin skin Box2D puts round polygons; a circle's radius is added by hand below.
  input.useRadii = false;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  // Without its radius a circle is its centre.
  const float radius = shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0;
  // A point inside is its own answer. For a circle of radius 1 at the origin, (3, 0) gives (1, 0).
  return output.distance <= radius ? point : MoveTowards(FromBox2D(output.pointA), point, radius);
}

}  // namespace sv
