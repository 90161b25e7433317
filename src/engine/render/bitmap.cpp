/*
 * Moves pictures between PNG files and memory through libpng's simplified API, as RGBA with eight
 * bits a channel both ways. A failed load ends in a log line and an empty optional, a failed save
 * in an exception.
 */
#include "engine/render/bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"

namespace sv {
namespace {

constexpr png_uint_32 MAX_SIDE = 4096;

}  // namespace

std::optional<Bitmap> Bitmap::LoadPng(const std::string& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  const bool hasHeader = png_image_begin_read_from_file(&png, file.c_str());
  // The sides are checked from the header alone, before Bitmap makes room for width times height
  // pixels. 4096 by 10 passes, 4097 by 10 does not.
  if (hasHeader && std::max(png.width, png.height) <= MAX_SIDE) {
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    png.format = PNG_FORMAT_RGBA;
    if (png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
  }
  Log::Error("Could not read the picture {}: {}", file, PNG_IMAGE_FAILED(png) ? png.message : "it is too large");
  png_image_free(&png);
  return std::nullopt;
}

void Bitmap::SavePng(const std::string& file) const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width),
                .height = static_cast<png_uint_32>(height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("Could not write {}: {}", file, png.message));
  }
}

}  // namespace sv
