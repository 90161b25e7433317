#include "engine/render/mesh.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace sv {

SV_COMPONENT(MeshFilter);
SV_COMPONENT(MeshRenderer);

void Mesh::Clear() {
  _vertices.clear();
  _colors.clear();
  _triangles.clear();
  _bounds = Rect::Nothing();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  _triangles.clear();
  const auto count = static_cast<int>(_vertices.size());
  const auto isVertex = [count](int index) { return index >= 0 && index < count; };
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    if (!isVertex(triangles[i]) || !isVertex(triangles[i + 1]) || !isVertex(triangles[i + 2])) continue;
    _triangles.insert(_triangles.end(), triangles.begin() + i, triangles.begin() + i + 3);
  }
}

void Mesh::RecalculateBounds() {
  _bounds = Rect::Nothing();
  for (const Vec2& vertex : _vertices) _bounds = _bounds.Including(vertex);
}

void MeshRenderer::Draw(DrawList& list) {
  const MeshFilter* filter = node().GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->mesh.get() : nullptr;
  if (!mesh || mesh->triangles().empty()) return;
  const Rect uv = Sprite::White().uv();
  drawn.clear();
  for (size_t i = 0; i < mesh->vertices().size(); ++i) {
    const Color color = i < mesh->colors().size() ? mesh->colors()[i] : Color::White();
    drawn.push_back({.position = mesh->vertices()[i], .uv = uv.center(), .color = color});
  }
  list.AddMesh(Sprite::White().texture(), transform().matrix(), drawn, mesh->triangles(), {.tint = Color::White()});
}

}  // namespace sv
