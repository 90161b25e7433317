/*
 * Draws each glyph once as a distance field and keeps it on a texture page. Find answers known
 * glyphs from its map; for a new one, Add copies the field to the place that MakeRoom has found,
 * in rows from left to right.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/render/texture.h"
#include "engine/text/typeface.h"

namespace sv {
namespace {

constexpr int PAGE_SIZE = 1024;

}  // namespace

const GlyphAtlas::Picture& GlyphAtlas::Find(Typeface& typeface, uint32_t glyph) {
  const auto [entry, isNew] = pictures.try_emplace({&typeface, glyph});
  if (isNew) entry->second = Add(DistanceField::Of(typeface.Outline(glyph, PIXELS_PER_EM), SPREAD_PIXELS));
  return entry->second;
}

GlyphAtlas::Picture GlyphAtlas::Add(const DistanceField& field) {
  // Find keeps this empty picture too, so a glyph without an outline is not tried again.
  if (field.pixels.empty() || field.width > PAGE_SIZE || field.height > PAGE_SIZE) return {};
  MakeRoom(field.width, field.height);
  Texture& page = *pages.back();
  const std::span<uint8_t> pixels = page.EditPixels();
  for (int y = 0; y < field.height; ++y) {
    std::copy_n(&field.pixels[y * field.width], field.width, &pixels[(rowTop + y) * PAGE_SIZE + penX]);
  }

  const Vec2 size(field.width, field.height);
  const Rect uv = page.Uv(static_cast<float>(penX), static_cast<float>(rowTop), size.x, size.y);
  const Vec2 uvPerPixel = uv.size() / size;
  penX += field.width;
  rowHeight = std::max(rowHeight, field.height);
  return {&page, uv.min - field.origin * uvPerPixel, uvPerPixel * PIXELS_PER_EM};
}

// At pen 1000 a width of 40 exceeds 1024 and starts a new row. That moves rowTop, so the page is
// tested afterwards.
void GlyphAtlas::MakeRoom(int width, int height) {
  if (penX + width > PAGE_SIZE) {
    rowTop += rowHeight;
    penX = rowHeight = 0;
  }
  if (pages.empty() || rowTop + height > PAGE_SIZE) {
    pages.push_back(Texture::Create(PAGE_SIZE, PAGE_SIZE, Texture::Format::DistanceField));
    penX = rowTop = rowHeight = 0;
  }
}

}  // namespace sv
