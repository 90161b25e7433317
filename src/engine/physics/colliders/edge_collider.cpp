/*
 * Builds a line from its own points or, when it has none, from the outline of the `GroundMesh` on
 * its node, which is read anew at each build.
 */
#include "engine/physics/colliders/edge_collider.h"

#include "engine/prelude.h"
#include "engine/render/scenery/ground_mesh.h"

namespace sv {

SV_COMPONENT(EdgeCollider);

void EdgeCollider::Describe(Fields& fields) {
  fields("points", _points);
  Collider::Describe(fields);
}

void EdgeCollider::Validate() {
  if (_points.size() < 2 && !node().GetComponent<GroundMesh>()) {
    throw ContentError("an edge needs two points, or a GroundMesh on its node");
  }
}

std::vector<Vec2> EdgeCollider::points() const { return WithOffset(line()); }

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
  _points = std::move(points);
  Rebuild();
}

const std::vector<Vec2>& EdgeCollider::line() const {
  // Own points win over the mesh. With neither, the empty list is returned and `AddLine` makes
  // nothing.
  const GroundMesh* ground = _points.empty() ? node().GetComponent<GroundMesh>() : nullptr;
  return ground ? ground->outline() : _points;
}

}  // namespace sv
