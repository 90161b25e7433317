/*
 * Creates textures that are filled at run time or stand for an atlas page, and puts off costly
 * pixel writes until `pixels` is called.
 */
#include "engine/render/texture.h"

#include <utility>

namespace sv {

std::shared_ptr<Texture> Texture::Create(int width, int height, Format format) {
  std::shared_ptr<Texture> texture(new Texture(std::max(width, 1), std::max(height, 1), format));
  texture->bytes.resize(static_cast<size_t>(texture->width()) * texture->height() * (format == Format::Rgba ? 4 : 1));
  return texture;
}

std::shared_ptr<Texture> Texture::FromAtlasPage(std::string file, int width, int height, bool repeatsX, bool repeatsY) {
  std::shared_ptr<Texture> texture(new Texture(width, height, Format::Rgba));
  texture->pageFile = std::move(file);
  texture->isRepeatedX = repeatsX;
  texture->isRepeatedY = repeatsY;
  return texture;
}

std::span<const uint8_t> Texture::pixels() const {
  // The fill is taken out before it is called, so it runs once.
  if (pendingFill) std::exchange(pendingFill, nullptr)(bytes);
  return bytes;
}

void Texture::EditPixelsWhenNeeded(std::function<void(std::span<uint8_t>)> fill) {
  pendingFill = std::move(fill);
  // Counted at once, though the bytes change only when they are read.
  ++editCount;
}

Rect Texture::Uv(float left, float top, float width, float height) const {
  const Vec2 size(pixelWidth, pixelHeight);
  // `min` is the bottom left: a 30 by 40 block at (10, 20) in a 100 by 100 texture gives (0.1,
  // 0.6) to (0.4, 0.2).
  return {Vec2(left, top + height) / size, Vec2(left + width, top) / size};
}

}  // namespace sv
