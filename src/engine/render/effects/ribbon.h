#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace sv {

/// The offset to the left of a path's point that lies one unit from the pieces on both sides; less at a sharp corner.
Vec2 MitreAt(std::span<const Vec2> path, size_t index);

/// What lines and trails share: a band along a path, whose width and colour change from its start to its end.
/// Widths are metres at the node's scale. Without a sprite it is plain, with smooth edges.
class Ribbon : public Renderer {
 public:
  void Describe(Fields& fields) override;

  float startWidth() const { return _startWidth; }
  float endWidth() const { return _endWidth; }
  void SetWidths(float start, float end) { _startWidth = start, _endWidth = end; }
  const Gradient& gradient() const { return _color; }
  void SetGradient(const Gradient& gradient) { _color = gradient; }
  Color startColor() const { return _color.Evaluate(0); }

  /// How often the sprite repeats along the band and how far it is shifted, in repeats. Both need one that tiles.
  void SetTiling(float repeats) { _tiling = repeats; }
  float textureOffset() const { return _textureOffset; }
  void SetTextureOffset(float offset) { _textureOffset = offset; }

 protected:
  Ribbon() : Renderer(Role::Single, SortingLayer::Effects) {}

  void DrawAlong(DrawList& list, std::span<const Vec2> worldPath);

 private:
  const Sprite& ShownSprite() const;
  void AddRung(Vec2 center, Vec2 side, float along, Color color);

  Sprite _sprite;
  Gradient _color;
  bool _additive = false;
  float _startWidth = 0.2f;
  float _endWidth = 0.2f;
  float _tiling = 1;
  float _textureOffset = 0;
  /// Repeats a second, towards the end.
  float _scrollSpeed = 0;

  std::vector<MeshVertex> strip;
};

}  // namespace sv
