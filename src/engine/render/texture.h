#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/rect.h"

namespace sv {

/// Pixels to draw with, top row first. It needs no GL context: the `GlPainter` uploads it when it is first painted and
/// again after each change. Always held by `shared_ptr`, so that a draw list can outlive the texture's owner.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  enum class Format {
    /// Four bytes a pixel, premultiplied.
    Rgba,
    /// One byte a pixel: 128 on a shape's edge, more inside. Stays sharp at any size and can be outlined (see `Paint`).
    DistanceField,
  };

  /// A texture filled at run time, such as a glyph atlas or a video's frame. It starts out all zero.
  static std::shared_ptr<Texture> Create(int width, int height, Format format = Format::Rgba);
  /// A page of baked art. Its file is read only when it is painted, and no copy of the pixels is kept.
  static std::shared_ptr<Texture> FromAtlasPage(std::string file, int width, int height, bool repeatsX, bool repeatsY);

  int width() const { return pixelWidth; }
  int height() const { return pixelHeight; }
  Format format() const { return pixelFormat; }
  /// Whether texture coordinates beyond 0 to 1 wrap round.
  bool repeatsX() const { return isRepeatedX; }
  bool repeatsY() const { return isRepeatedY; }

  /// Empty unless this is an atlas page.
  const std::string& file() const { return pageFile; }
  /// Tightly packed rows. Empty for an atlas page.
  std::span<const uint8_t> pixels() const;
  /// The same for writing. Call it anew for each change.
  std::span<uint8_t> EditPixels() {
    ++editCount;
    return bytes;
  }
  /// For pixels that are costly to make: `fill` writes them all once they are read, unless a later call replaces it
  /// first.
  void EditPixelsWhenNeeded(std::function<void(std::span<uint8_t>)> fill);
  uint32_t revision() const { return editCount; }

  /// The texture coordinates that show a block of pixels upright; `left` and `top` count from the top left.
  Rect Uv(float left, float top, float width, float height) const;

 private:
  Texture(int width, int height, Format format) : pixelWidth(width), pixelHeight(height), pixelFormat(format) {}

  int pixelWidth;
  int pixelHeight;
  Format pixelFormat;
  bool isRepeatedX = false;
  bool isRepeatedY = false;
  std::string pageFile;
  mutable std::vector<uint8_t> bytes;
  mutable std::function<void(std::span<uint8_t>)> pendingFill;
  uint32_t editCount = 0;
};

}  // namespace sv
