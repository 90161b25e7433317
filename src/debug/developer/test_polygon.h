#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class LineRenderer;
class Mesh;
class MeshFilter;
class MeshRenderer;

/// Shows its node's collider as a filled shape, redrawn each frame. With several kinds of collider on the node, the
/// last of polygon, edge, circle and box is the one that shows.
class TestPolygon : public Component {
 public:
  /// A circle of `radius` as `radius × 20 + 10` points round from the top, the last one back at the first.
  static std::vector<Vec2> CirclePoints(float radius);
  /// The corners of a box from its top left, counter-clockwise.
  static std::vector<Vec2> BoxPoints(Vec2 offset, Vec2 size);

  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

  const Mesh* shownMesh() const { return mesh.get(); }

 private:
  void Redraw(const std::vector<Vec2>& points);

  Ref<MeshRenderer> meshRenderer;
  Ref<MeshFilter> meshFilter;
  Ref<LineRenderer> lineRenderer;
  std::shared_ptr<Mesh> mesh;
  int orderInLayer = 0;
  Color color = Color::White();
};

}  // namespace sv
