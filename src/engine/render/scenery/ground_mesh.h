#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace sv {

/// A stretch of ground: a smooth line through a few points, a strip of surface along it and a fill below.
///
/// The points go from left to right. The line never overshoots them, so level stays level; a point written twice is
/// a corner. Neighbouring stretches that share an end point join without a seam.
class GroundMesh : public Renderer {
 public:
  GroundMesh() : Renderer(Role::Single, SortingLayer::Ground) {}

  void Describe(Fields& fields) override;
  void Validate() override;
  void OnFieldsChanged() override { line.clear(); }
  void Draw(DrawList& list) override;

  /// The line as drawn, in local space: what an edge collider should follow. Works on a template too.
  const std::vector<Vec2>& outline() const;
  void SetPoints(std::vector<Vec2> points);

  const Sprite& fill() const { return _fill; }
  const Sprite& surface() const { return _surface; }
  /// The fill must tile both ways. The surface must tile sideways, with its pivot on the ground line.
  void SetSprites(const Sprite& fill, const Sprite& surface);

 private:
  void DrawFill(DrawList& list, size_t first, size_t end, float viewBottom);
  void DrawSurface(DrawList& list, size_t first, size_t end);
  void LaySurface();

  std::vector<Vec2> _points;
  /// Metres of fill below the line; without it the fill reaches the bottom of the view.
  std::optional<float> _depth;
  Sprite _fill;
  Sprite _surface;
  Color _color;

  mutable std::vector<Vec2> line;
  /// How far along the line each of its points lies.
  mutable std::vector<float> distances;
  /// The way the surface stands out at each point of the line.
  mutable std::vector<Vec2> mitres;
  std::vector<MeshVertex> strip;
  /// The surface along the whole line, and the sprite that it was laid for. Laid again whenever the line is.
  mutable std::vector<MeshVertex> surfaceStrip;
  Sprite surfaceSprite;
};

}  // namespace sv
