#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/rect.h"
#include "engine/text/distance_field.h"

namespace sv {

/// What shaping makes of some characters. Lengths are in ems.
struct ShapedGlyph {
  uint32_t id;
  /// The index of its first character.
  int character;
  float advance;
  Vec2 offset;
  /// Its ink, measured from the pen plus `offset`; empty for a blank.
  Rect bounds;
};

/// One font file, shaped by HarfBuzz and outlined by FreeType. Nothing is hinted, so every size has the same shapes.
class Typeface {
 public:
  /// Each file is opened once a launch. One that cannot be read is logged and has no glyphs.
  static Typeface& Open(const std::string& path);

  explicit Typeface(const std::string& path);
  ~Typeface();

  bool Has(char32_t character) const;
  /// The glyphs of `count` characters of one script, in reading order; valid until the next call. The characters
  /// around them decide how letters join.
  std::span<const ShapedGlyph> Shape(std::u32string_view text, int first, int count, bool isRightToLeft);
  std::vector<OutlineEdge> Outline(uint32_t glyph, float pixelsPerEm);

 private:
  struct Handles;

  const Rect& BoundsOf(uint32_t glyph);

  std::unique_ptr<Handles> handles;
};

}  // namespace sv
