/*
 * Splits a polygon collider's outline into convex pieces, cuts those into triangles and hands them
 * to the node's sprite mask.
 */
#include "world/scenery/mesh_provider.h"

#include "engine/physics/colliders/convex_pieces.h"
#include "engine/physics/colliders/polygon_collider.h"
#include "engine/prelude.h"
#include "engine/render/sprite_mask.h"

namespace sv {

SV_COMPONENT(MeshProvider);

void MeshProvider::Describe(Fields& fields) {
  fields("sourceCollider", sourceCollider);
  fields.Action("GenerateMeshForGroundImpacts", [this] { GenerateMeshForGroundImpacts(); });
}

void MeshProvider::GenerateMeshForGroundImpacts() {
  SpriteMask* mask = node().GetComponent<SpriteMask>();
  if (!mask) mask = &node().AddComponent<SpriteMask>();
  // The parent's collider is kept in the field, so a later run does not look for it again.
  if (!sourceCollider && node().parent()) sourceCollider = node().parent()->GetComponent<PolygonCollider>();
  if (!sourceCollider) return;

  // Each convex piece becomes a fan of triangles.
  std::vector<Vec2> triangles;
  for (const std::vector<Vec2>& piece : ConvexPieces(sourceCollider->points())) {
    // Each triangle starts at piece[0], so a quad gives (0, 1, 2) and (0, 2, 3). The test adds to
    // `i` instead of subtracting from the unsigned size, which would wrap around for an empty
    // piece.
    for (size_t i = 1; i + 1 < piece.size(); ++i) triangles.insert(triangles.end(), {piece[0], piece[i], piece[i + 1]});
  }
  mask->SetTriangles(std::move(triangles));
}

}  // namespace sv
