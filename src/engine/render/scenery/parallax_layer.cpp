#include "engine/render/scenery/parallax_layer.h"

#include "engine/base/time.h"
#include "engine/device/display.h"
#include "engine/render/sprite_shapes.h"
#include "engine/render/texture.h"

namespace sv {

SV_COMPONENT(ParallaxLayer);

void ParallaxLayer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", _sprite);
  fields("color", _color);
  fields("fillsScreen", _fillsScreen);
  fields("anchor", _anchor);
  fields("scale", _scale);
  fields("speed", _speed);
  fields("drift", _drift);
  fields("spacing", _spacing);
}

void ParallaxLayer::Draw(DrawList& list) {
  if (!_sprite || _scale <= 0) return;
  const Affine screen = list.view().Inverse();
  const Vec2 screenSize = list.screenSize();
  const Paint paint{.tint = _color};
  if (_fillsScreen) return DrawStretched(list, _sprite, screen, {Vec2(0), screenSize}, paint);

  const float pixel = screenSize.y / Display::DEFAULT_HEIGHT;
  const float cameraX = screen.Point(screenSize * 0.5f).x;
  const float shift = _drift * Time::time() - _speed * cameraX * Sprite::PIXELS_PER_METRE;
  const Vec2 size = _sprite.size() * _scale * pixel;
  Vec2 corner = _anchor * screenSize + (Vec2(shift, 0) - _sprite.pivot() * _scale) * pixel;

  if (_sprite.texture().repeatsX()) {
    corner.x = Repeat(corner.x, size.x) - size.x;
    const Rect band{{0, 0}, {screenSize.x, corner.y + size.y}};
    const auto uvAt = [&](Vec2 point) { return _sprite.uv().min + _sprite.uv().size() * (point - corner) / size; };
    list.AddQuad(_sprite.texture(), screen, band, {uvAt(band.min), uvAt(band.max)}, paint);
  } else if (_spacing >= 1) {
    const float step = _spacing * pixel;
    for (corner.x = Repeat(corner.x + size.x, step) - size.x; corner.x < screenSize.x; corner.x += step) {
      DrawStretched(list, _sprite, screen, Rect::FromSize(corner, size), paint);
    }
  } else {
    DrawStretched(list, _sprite, screen, Rect::FromSize(corner, size), paint);
  }
}

}  // namespace sv
