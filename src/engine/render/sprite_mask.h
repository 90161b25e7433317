#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace sv {

class DrawList;

/// An unseen shape. A renderer with `masking: Inside` shows only where some mask is, one with `Outside` only where
/// none is. The shape is the opaque part of a sprite, a set of triangles, or both.
class SpriteMask : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  void SetSprite(const Sprite& sprite) { _sprite = sprite; }
  /// Three local points a triangle.
  void SetTriangles(std::vector<Vec2> corners) { _triangles = std::move(corners); }

  void Draw(DrawList& list) const;

 private:
  Sprite _sprite;
  std::vector<Vec2> _triangles;
  RosterSeat seat;
};

}  // namespace sv
