/*
 * Cuts its outline into convex pieces and adds each as a fixture of its own, keeping the pieces
 * between builds.
 */
#include "engine/physics/colliders/polygon_collider.h"

#include "engine/content/fields.h"
#include "engine/physics/colliders/convex_pieces.h"

namespace sv {

SV_COMPONENT(PolygonCollider);

void PolygonCollider::Describe(Fields& fields) {
  fields("points", _points);
  Collider::Describe(fields);
}

void PolygonCollider::Validate() {
  if (ConvexPieces(_points).empty()) throw ContentError("a polygon needs an area and must not cross itself");
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  _points = std::move(points);
  // `Build` cuts again only when there are no pieces, so old ones must go first.
  pieces.clear();
  Rebuild();
}

void PolygonCollider::Build() {
  // The pieces are in the node's space, before scale and offset, so a new frame can reuse them.
  if (pieces.empty()) pieces = ConvexPieces(_points);
  for (const std::vector<Vec2>& piece : pieces) AddConvex(piece);
}

}  // namespace sv
