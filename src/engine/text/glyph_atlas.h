#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/rect.h"

namespace sv {

struct DistanceField;
class Texture;
class Typeface;

/// The pictures of all glyphs drawn so far, as distance fields. Each is made when it is first drawn and then serves
/// every size and outline.
class GlyphAtlas {
 public:
  static constexpr float PIXELS_PER_EM = 56;
  static constexpr int SPREAD_PIXELS = 12;
  /// How far a picture reaches beyond the glyph's ink, in ems.
  static constexpr float SPREAD = SPREAD_PIXELS / PIXELS_PER_EM;

  struct Picture {
    /// Null for a glyph without an outline.
    const Texture* texture = nullptr;
    /// The texture coordinates of the glyph's origin, and what one em adds to them.
    Vec2 uvOrigin{0};
    Vec2 uvPerEm{0};
  };

  /// The reference lasts as long as the atlas.
  const Picture& Find(Typeface& typeface, uint32_t glyph);

 private:
  Picture Add(const DistanceField& field);
  void MakeRoom(int width, int height);

  std::map<std::pair<const Typeface*, uint32_t>, Picture> pictures;
  std::vector<std::shared_ptr<Texture>> pages;
  /// The last page fills row by row, from the top left.
  int penX = 0;
  int rowTop = 0;
  int rowHeight = 0;
};

}  // namespace sv
