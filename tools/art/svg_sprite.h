#pragma once

#include <filesystem>
#include <string>

#include "engine/render/atlas_index.h"
#include "engine/render/bitmap.h"

namespace sv {

/// One SVG file on its way into an atlas.
struct SvgSprite {
  /// The longest side that a baked sprite, and so a page, may have: what every GL ES 3 device can hold.
  static constexpr int MAX_PIXELS = 2048;

  /// Fills in the picture, the tiling and the entry's measures. Throws, naming the file and what is wrong with it.
  void Render();

  std::filesystem::path file;
  std::string text;

  AtlasIndex::Entry entry;
  bool tilesX = false;
  bool tilesY = false;
  /// Premultiplied.
  Bitmap picture;
};

}  // namespace sv
