/*
 * Turns a sprite, a frame and a rectangle into textured quads or a triangle fan on a draw list.
 * Slicing splits each axis into three spans and pairs them into cells, which are cut to the part
 * to be shown. A straight fill is the same walk with a smaller part, and `SlicedQuads` collects
 * the cells instead of drawing them. Tiling cuts its tiles with the same `Span`, while a round
 * fill builds a fan around the middle.
 */
#include "engine/render/sprite_shapes.h"

#include "engine/render/texture.h"

namespace sv {
namespace {

/// Beyond this many along one axis, tiles are smaller than anyone could see.
constexpr int MAX_TILES = 256;

/// A stretch of one axis, and the texture coordinates at its ends.
struct Span {
  float from, to, uvFrom, uvTo;

  // The texture coordinates are cut along with the ends: 0 to 10 with uv 0 to 1, kept within 2 to
  // 5, gives uv 0.2 to 0.5. A span outside the limits comes back with `to` at or before `from`,
  // which the callers take as nothing to draw.
  Span Within(float low, float high) const {
    const auto uvAt = [&](float at) { return Lerp(uvFrom, uvTo, InverseLerp(from, to, at)); };
    return {std::max(from, low), std::min(to, high), uvAt(low), uvAt(high)};
  }
};

const Sprite& OrWhite(const Sprite& sprite) { return sprite ? sprite : Sprite::White(); }

void DrawCell(DrawList& list, const Sprite& sprite, const Affine& frame, Span x, Span y, const Paint& paint) {
  if (x.to <= x.from || y.to <= y.from) return;
  list.AddQuad(sprite.texture(), frame, {{x.from, y.from}, {x.to, y.to}}, {{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}},
               paint);
}

std::array<Span, 3> Slice(const Sprite& sprite, const Rect& rect, float pixelSize, int axis) {
  const float low = sprite.border().min[axis], high = sprite.border().max[axis];
  // Borders of 20 and 20 pixels at 0.02 a pixel take 0.4 each from a width of 2. In a width of 0.4
  // the scale drops to 0.01 and they take 0.2 each, leaving no middle. Without borders the outer
  // spans are empty and the middle one covers the whole axis.
  const float scale = low + high > 0 ? std::min(pixelSize, rect.size()[axis] / (low + high)) : 0;
  const float innerFrom = rect.min[axis] + low * scale;
  const float innerTo = std::max(innerFrom, rect.max[axis] - high * scale);
  const Rect& uv = sprite.uv();
  // Negative where the uv runs downwards, as `Texture::Uv` gives it on the y axis; the signed step
  // still finds the borders.
  const float uvPerPixel = uv.size()[axis] / sprite.size()[axis];
  const float uvFrom = uv.min[axis] + low * uvPerPixel, uvTo = uv.max[axis] - high * uvPerPixel;
  return {{{rect.min[axis], innerFrom, uv.min[axis], uvFrom},
           {innerFrom, innerTo, uvFrom, uvTo},
           {innerTo, rect.max[axis], uvTo, uv.max[axis]}}};
}

/// Gives `visit` the rectangle and the uv of each cell of the sliced sprite that shows in `part`.
template <class Visit>
void ForEachSlice(const Sprite& sprite, const Rect& rect, const Rect& part, float pixelSize, Visit visit) {
  const auto columns = Slice(sprite, rect, pixelSize, 0);
  for (const Span& row : Slice(sprite, rect, pixelSize, 1)) {
    for (const Span& column : columns) {
      const Span x = column.Within(part.min.x, part.max.x), y = row.Within(part.min.y, part.max.y);
      if (x.to <= x.from || y.to <= y.from) continue;
      visit(Rect{{x.from, y.from}, {x.to, y.to}}, Rect{{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}});
    }
  }
}

void DrawSlicedPart(DrawList& list, const Sprite& sprite, const Affine& frame, const Rect& rect, const Rect& part,
                    const Paint& paint, float pixelSize) {
  ForEachSlice(sprite, rect, part, pixelSize,
               [&](const Rect& cell, const Rect& uv) { list.AddQuad(sprite.texture(), frame, cell, uv, paint); });
}

/// `turn` is in degrees from twelve o'clock, counter-clockwise.
void DrawSector(DrawList& list, const Sprite& sprite, const Affine& frame, const Rect& rect, const Paint& paint,
                float turn) {
  // The middle, the start, up to four corners and the end make seven, which holds for turns of up
  // to 360 degrees.
  std::array<MeshVertex, 7> fan;
  size_t count = 0;
  const auto add = [&](Vec2 share) {
    fan[count++] = {rect.min + rect.size() * share, sprite.uv().min + sprite.uv().size() * share};
  };
  const auto addOnRim = [&](float degrees) {
    const Vec2 direction = Direction(90 + std::copysign(degrees, turn));
    // Dividing by the longer component pushes the point from the circle out to the square. At 45
    // degrees clockwise it is (1, 1), the top right corner whatever the rectangle's proportions,
    // since these are shares of it.
    add(0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  add(Vec2(0.5f));
  addOnRim(0);
  // The corners lie at 45, 135, 225 and 315 degrees; a quarter turn passes only the first.
  for (int corner = 45; static_cast<float>(corner) < std::abs(turn); corner += 90) addOnRim(static_cast<float>(corner));
  addOnRim(std::abs(turn));
  list.AddFan(sprite.texture(), frame, std::span(fan).first(count), paint);
}

}  // namespace

void DrawStretched(DrawList& list, const Sprite& sprite, const Affine& frame, const Rect& rect, const Paint& paint) {
  const Sprite& shown = OrWhite(sprite);
  list.AddQuad(shown.texture(), frame, rect, shown.uv(), paint);
}

void DrawSliced(DrawList& list, const Sprite& sprite, const Affine& frame, const Rect& rect, const Paint& paint,
                float pixelSize) {
  DrawSlicedPart(list, OrWhite(sprite), frame, rect, rect, paint, pixelSize);
}

void SlicedQuads(const DrawList& list, const Sprite& sprite, const Affine& frame, const Rect& rect, float pixelSize,
                 std::vector<DrawList::ScreenQuad>& quads, std::vector<Rect>& uvs) {
  quads.clear();
  uvs.clear();
  ForEachSlice(OrWhite(sprite), rect, rect, pixelSize, [&](const Rect& cell, const Rect& uv) {
    quads.push_back(list.ToScreen(frame, cell));
    uvs.push_back(uv);
  });
}

void DrawTiled(DrawList& list, const Sprite& sprite, const Affine& frame, const Rect& rect, const Paint& paint,
               float pixelSize) {
  if (!sprite || pixelSize <= 0) return DrawStretched(list, sprite, frame, rect, paint);
  const Texture& texture = sprite.texture();
  const Rect& uv = sprite.uv();
  const Vec2 tile = sprite.size() * pixelSize;
  const Vec2 count = rect.size() / tile;
  // A texture that wraps needs a single quad: 2.5 tiles across just make its uv run 2.5 times as
  // far. An axis that does not repeat keeps one run and is stretched.
  if (texture.repeatsX() || texture.repeatsY()) {
    const Vec2 repeats(texture.repeatsX() ? count.x : 1, texture.repeatsY() ? count.y : 1);
    return list.AddQuad(texture, frame, rect, Rect::FromSize(uv.min, uv.size() * repeats), paint);
  }

  const auto tileAt = [&](int index, int axis) {
    const float start = rect.min[axis];
    return Span{start + tile[axis] * index, start + tile[axis] * (index + 1), uv.min[axis], uv.max[axis]}.Within(
        start, rect.max[axis]);
  };
  // A count of 2.5 rounds up to three, and `Within` cuts the third tile in half.
  for (int row = 0; row < std::min(CeilToInt(count.y), MAX_TILES); ++row) {
    for (int column = 0; column < std::min(CeilToInt(count.x), MAX_TILES); ++column) {
      DrawCell(list, sprite, frame, tileAt(column, 0), tileAt(row, 1), paint);
    }
  }
}

void DrawFilled(DrawList& list, const Sprite& sprite, const Affine& frame, const Rect& rect, const Paint& paint,
                FillDirection direction, float amount, float pixelSize) {
  // This form turns away NaN as well as zero and less.
  if (!(amount > 0)) return;
  // A turn well beyond 360 degrees would not fit the fan in `DrawSector`.
  amount = std::min(amount, 1.0f);
  const Sprite& shown = OrWhite(sprite);
  // At an amount of 0.25, a width of 4 hides 3; `Right` then keeps the left quarter, because it
  // grows from there.
  const Vec2 hidden = rect.size() * (1 - amount);
  Rect part = rect;
  switch (direction) {
    case FillDirection::Right: part.max.x -= hidden.x; break;
    case FillDirection::Left: part.min.x += hidden.x; break;
    case FillDirection::Up: part.max.y -= hidden.y; break;
    case FillDirection::Down: part.min.y += hidden.y; break;
    case FillDirection::Clockwise: return DrawSector(list, shown, frame, rect, paint, -360 * amount);
    case FillDirection::CounterClockwise: return DrawSector(list, shown, frame, rect, paint, 360 * amount);
  }
  // The slices are laid out for the whole `rect` and then cut to `part`, so the picture does not
  // shift as the amount changes.
  DrawSlicedPart(list, shown, frame, rect, part, paint, pixelSize);
}

}  // namespace sv
