/*
 * Draws a sprite or a texture into the part of the rectangle that the mode selects. `Draw` first
 * gets that area, then takes the first branch that applies: a texture wins over the sprite, and a
 * partial fill over the mode. Sliced pictures keep their screen quads between calls and rebuild
 * them only when their geometry or sprite changes.
 */
#include "engine/ui/image.h"

#include "engine/base/same_bits.h"
#include "engine/content/fields.h"
#include "engine/render/texture.h"
#include "engine/ui/image_material.h"

namespace sv {

SV_COMPONENT(Image);

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", _sprite);
  fields("mode", _mode);
  fields("fill", _fill);
  fields("fillAmount", _fillAmount);
  fields("pixelSize", _pixelSize);
  fields("additive", _additive);
  fields("material", _material);
}

void Image::Draw(DrawList& list, const Paint& inherited) {
  const Rect area = PaintedArea();
  if (area.isEmpty()) return;
  const Affine& frame = transform().matrix();
  Paint paint = inherited;
  paint.isAdditive = _additive;
  if (_material) {
    // The stronger greyscale wins rather than adding up, while tints multiply.
    paint.greyscale = std::max(paint.greyscale, _material->greyscale);
    paint.tint = paint.tint * _material->tint;
  }
  if (texture) {
    const Vec2 size = nativeSize();
    list.AddQuad(*texture, frame, area, texture->Uv(0, 0, size.x, size.y), paint);
  } else if (_fillAmount < 1 && _mode != ImageMode::Bar) {
    // `Bar` is kept out of this branch because `PaintedArea` has already shortened its area by the
    // fill.
    DrawFilled(list, _sprite, frame, area, paint, _fill, _fillAmount, _pixelSize);
  } else if (_mode == ImageMode::Stretch || _mode == ImageMode::Bar) {
    DrawKeptSlices(list, frame, area, paint);
  } else if (_mode == ImageMode::Tile) {
    DrawTiled(list, _sprite, frame, area, paint, _pixelSize);
  } else {
    DrawStretched(list, _sprite, frame, area, paint);
  }
}

// A picture on a canvas mostly stays put, and so do its cells on the screen.
void Image::DrawKeptSlices(DrawList& list, const Affine& frame, const Rect& area, const Paint& paint) {
  // The view belongs to the key because the quads are kept in screen space. The paint does not: it
  // is handed over on each call, so a colour change reuses the quads.
  const Slicing slicing{frame, list.view(), area, _pixelSize};
  // The same to the bit, as 0 and -0 could round a corner differently.
  if (!slicesFor || !HasSameBits(*slicesFor, slicing) || slicedSprite != _sprite) {
    SlicedQuads(list, _sprite, frame, area, _pixelSize, sliceQuads, sliceUvs);
    slicesFor = slicing;
    slicedSprite = _sprite;
  }
  list.AddQuads(_sprite ? _sprite.texture() : Sprite::White().texture(), sliceQuads, sliceUvs, paint);
}

Rect Image::PaintedArea() const {
  const Rect& rect = rectTransform().rect();
  // A rectangle 200 wide with a fill of 0.25 becomes 50 wide, with its left edge and height kept.
  if (_mode == ImageMode::Bar) return Rect::FromSize(rect.min, rect.size() * Vec2(Clamp01(_fillAmount), 1));
  if (_mode != ImageMode::Fit && _mode != ImageMode::Cover) return rect;
  const Vec2 native = nativeSize();
  // Without a sprite or texture the native size is 0, which must not be divided by.
  if (native.x <= 0 || native.y <= 0) return rect;
  const Vec2 ratio = rect.size() / native;
  // A 100 by 50 picture in a 200 by 200 rectangle has ratios 2 and 4: `Fit` gives 200 by 100,
  // `Cover` 400 by 200.
  const float scale = _mode == ImageMode::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  return Rect::FromCenter(rect.center(), native * scale);
}

Vec2 Image::nativeSize() const {
  if (texture) return Vec2(texture->width(), texture->height());
  return _sprite ? _sprite.size() : Vec2(0);
}

Vec2 Image::PreferredSize(float) { return nativeSize() * _pixelSize; }

}  // namespace sv
