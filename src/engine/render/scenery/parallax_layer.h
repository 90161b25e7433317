#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace sv {

/// One layer of the far distance: the sky, the sun, a row of clouds, a skyline. It is placed on the screen and not by
/// its node, keeps its size when the camera zooms, and slides past more slowly than the world.
///
/// A sprite that tiles sideways runs across the screen, and its bottom edge is drawn out to the screen's.
class ParallaxLayer : public Renderer {
 public:
  ParallaxLayer() : Renderer(Role::Single, SortingLayer::Backdrop) {}

  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  const Sprite& sprite() const { return _sprite; }
  void SetSprite(const Sprite& sprite) { _sprite = sprite; }
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }

 private:
  Sprite _sprite;
  Color _color;
  /// Stretches the sprite over the whole screen, which makes the fields below meaningless.
  bool _fillsScreen = false;
  /// The viewport point of the pivot while the camera is at the world's origin.
  Vec2 _anchor{0.5f, 0};
  float _scale = 1;
  /// 0 stays put; 1 keeps pace with the world at its design size.
  float _speed = 0;
  /// Design pixels a second, to the right.
  float _drift = 0;
  /// Design pixels from one copy to the next, for a sprite that does not tile; 0 for a single one.
  float _spacing = 0;
};

}  // namespace sv
