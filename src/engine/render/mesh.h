#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace sv {

/// Coloured triangles in a node's space: points, a colour for each, and three point indices a triangle.
/// Nothing in 2D is lit, so a mesh has no normals.
class Mesh {
 public:
  void Clear();

  const std::vector<Vec2>& vertices() const { return _vertices; }
  void SetVertices(std::vector<Vec2> vertices) { _vertices = std::move(vertices); }
  /// One a vertex; a vertex without one is white.
  const std::vector<Color>& colors() const { return _colors; }
  void SetColors(std::vector<Color> colors) { _colors = std::move(colors); }
  const std::vector<int>& triangles() const { return _triangles; }
  /// Set after the vertices. A triangle that names a vertex the mesh lacks is left out, and so are the indices of an
  /// unfinished last one.
  void SetTriangles(std::vector<int> triangles);

  /// The rectangle round the vertices, as of the last `RecalculateBounds`.
  const Rect& bounds() const { return _bounds; }
  void RecalculateBounds();

 private:
  std::vector<Vec2> _vertices;
  std::vector<Color> _colors;
  std::vector<int> _triangles;
  Rect _bounds = Rect::Nothing();
};

/// Holds the mesh that a `MeshRenderer` on the same node draws. It is built in code.
class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

/// Draws its node's `MeshFilter` in plain colour.
class MeshRenderer : public Renderer {
 public:
  void Draw(DrawList& list) override;

 private:
  std::vector<MeshVertex> drawn;
};

}  // namespace sv
