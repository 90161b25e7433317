/*
 * Turns a path into a textured strip. `DrawAlong` measures the path, then walks it again and has
 * `AddRung` place a pair of vertices at each point and gradient key, with `MitreAt` giving the
 * sideways direction. Position along the band runs from 0 to 1 by length, and width, colour and
 * texture all follow it.
 */
#include "engine/render/effects/ribbon.h"

#include "engine/base/time.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

namespace sv {
namespace {

/// White, but for a clear first and last row that smooth a band's edges.
const Sprite& PlainBand() {
  static const Sprite band = [] {
    const auto texture = Texture::Create(1, 16);
    const std::span<uint8_t> bytes = texture->EditPixels();
    std::fill(bytes.begin() + 4, bytes.end() - 4, 255);
    return Sprite::FromTexture(texture);
  }();
  return band;
}

}  // namespace

Vec2 MitreAt(std::span<const Vec2> path, size_t index) {
  const Vec2 in = index > 0 ? Normalized(path[index] - path[index - 1]) : Vec2(0);
  const Vec2 out = index + 1 < path.size() ? Normalized(path[index + 1] - path[index]) : Vec2(0);
  const Vec2 along = Normalized(in + out);
  // At an end the missing piece is zero, so the larger dot product comes from the other one and
  // the offset is one unit long. A right-angle turn gives 1 / 0.707, about 1.41. The floor of 0.5
  // keeps sharp corners within 2 units.
  return Perpendicular(along) / std::max({Dot(along, in), Dot(along, out), 0.5f});
}

void Ribbon::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", _sprite);
  fields("color", _color);
  fields("additive", _additive);
  fields("startWidth", _startWidth);
  fields("endWidth", _endWidth);
  fields("tiling", _tiling);
  fields("textureOffset", _textureOffset);
  fields("scrollSpeed", _scrollSpeed);
}

void Ribbon::DrawAlong(DrawList& list, std::span<const Vec2> worldPath) {
  float length = 0;
  for (size_t i = 1; i < worldPath.size(); ++i) length += Distance(worldPath[i - 1], worldPath[i]);
  // Also turns away empty and single-point paths, before `worldPath[0]` is read and `length`
  // divides.
  if (!(length > 0)) return;

  strip.clear();
  float along = 0;
  Vec2 side = MitreAt(worldPath, 0);
  AddRung(worldPath[0], side, 0, _color.Evaluate(0));
  for (size_t i = 1; i < worldPath.size(); ++i) {
    const float nextAlong = along + Distance(worldPath[i - 1], worldPath[i]) / length;
    const Vec2 nextSide = MitreAt(worldPath, i);
    // A rung at each key of the gradient, or a straight line would show only the colours of its ends.
    for (size_t k = 0; k < _color.keys.size(); ++k) {
      const Gradient::Key& key = _color.keys[k];
      // A key right at the end of a piece is left to the next piece, so it gets its rung once.
      if (key.time < along || key.time >= nextAlong) continue;
      const float t = InverseLerp(along, nextAlong, key.time);
      const Vec2 center = Lerp(worldPath[i - 1], worldPath[i], t);
      AddRung(center, Lerp(side, nextSide, t), key.time, key.color);
      // Two rungs at one place with different colours make a hard edge instead of a blend.
      if (_color.isStepped && k + 1 < _color.keys.size()) {
        AddRung(center, Lerp(side, nextSide, t), key.time, _color.keys[k + 1].color);
      }
    }
    along = nextAlong;
    side = nextSide;
    AddRung(worldPath[i], side, along, _color.Evaluate(along));
  }
  list.AddStrip(ShownSprite().texture(), {}, strip, {.isAdditive = _additive});
}

const Sprite& Ribbon::ShownSprite() const { return _sprite ? _sprite : PlainBand(); }

void Ribbon::AddRung(Vec2 center, Vec2 side, float along, Color color) {
  const Sprite& sprite = ShownSprite();
  const Rect& uv = sprite.uv();
  // The shift is wrapped to one repeat, so `u` stays small however long the clock runs. A tiling
  // of 3 with a shift of 0.25 runs from 0.25 to 3.25.
  const float u = sprite.texture().repeatsX()
                      ? along * _tiling + Repeat(_textureOffset - _scrollSpeed * Time::time(), 1)
                      : Lerp(uv.min.x, uv.max.x, along);
  const Vec2 reach = side * (Lerp(_startWidth, _endWidth, along) * std::abs(transform().scale().y) / 2);
  strip.push_back({center + reach, {u, uv.max.y}, color});
  strip.push_back({center - reach, {u, uv.min.y}, color});
}

}  // namespace sv
