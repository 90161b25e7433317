/*
 * Draws a sprite filled, plain, tiled or sliced, and works out the world rectangle around it.
 * `LocalRect` places the picture around the pivot and `Frame` takes it to the world, for drawing
 * and bounds alike. `bounds` keeps its last result in `known`, whose local rectangle `Draw`
 * borrows while sprite and size still match.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/transform.h"

namespace sv {

SV_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", _sprite);
  fields("color", _paint.tint);
  fields("flash", _paint.flash);
  fields("greyscale", _paint.greyscale);
  fields("additive", _paint.isAdditive);
  fields("flipX", _flipX);
  fields("size", _size);
  fields("tiled", _tiled);
  fields("fill", _fill);
  fields("fillAmount", _fillAmount);
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!_sprite) return;
  constexpr float PIXEL = 1 / Sprite::PIXELS_PER_METRE;
  // A partial fill goes before tiling, so a `tiled` sprite is drawn sliced or as a sector while it
  // fills.
  if (_fillAmount < 1) {
    DrawFilled(list, _sprite, Frame(), LocalRect(), _paint, _fill, _fillAmount, PIXEL);
  } else if (!_size) {
    // The rectangle that its bounds were worked out from, most often.
    const bool isKnown = known.local && known.sprite == _sprite && !known.size;
    list.AddQuad(_sprite.texture(), Frame(), isKnown ? *known.local : LocalRect(), _sprite.uv(), _paint);
  } else if (_tiled) {
    DrawTiled(list, _sprite, Frame(), LocalRect(), _paint, PIXEL);
  } else {
    DrawSliced(list, _sprite, Frame(), LocalRect(), _paint, PIXEL);
  }
}

Rect SpriteRenderer::bounds() const {
  // A node's transform has a revision of 0 only until it is first worked out.
  const uint32_t revision = transform().revision();
  if (revision != known.revision || _sprite != known.sprite || _size != known.size || _flipX != known.isFlipped) {
    // Mostly only the node has moved.
    if (!known.local || known.sprite != _sprite || known.size != _size) {
      known.sprite = _sprite;
      known.size = _size;
      known.local = LocalRect();
    }
    known.revision = revision;
    known.isFlipped = _flipX;
    known.bounds = Frame().Bounds(*known.local);
  }
  return known.bounds;
}

Affine SpriteRenderer::Frame() const {
  Affine frame = transform().matrix();
  // The pivot is the local origin, so this mirrors the picture around it.
  if (_flipX) frame.x = -frame.x;
  return frame;
}

Rect SpriteRenderer::LocalRect() const {
  // An empty sprite has a size of zero and must not reach the division below.
  if (!_size || !_sprite) return _sprite.bounds();
  // A pivot of (50, 25) in a 100 by 50 sprite, sized to 4 by 2 metres, puts the lower corner at
  // (-2, -1).
  return Rect::FromSize(-_sprite.pivot() / _sprite.size() * *_size, *_size);
}

}  // namespace sv
