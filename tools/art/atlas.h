#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "svg_sprite.h"

namespace sv {

/// The sprites of one art folder, which are packed onto pages together.
struct Atlas {
  /// Whether `folder` already holds this atlas, baked from these very sources.
  bool IsBakedIn(const std::filesystem::path& folder) const;
  /// Packs the rendered sprites and writes the pages and the index. Throws when a file cannot be written.
  void Write(const std::filesystem::path& folder);

  /// "ui", "themes.snow": the start of the name of each of its files.
  std::string name;
  std::vector<SvgSprite> sprites;
};

}  // namespace sv
