#pragma once

#include <span>

#include "engine/base/affine.h"
#include "engine/text/text_layout.h"

namespace sv {

class DrawList;
struct Paint;
class TextMaterial;

/// Draws a laid-out text: the ink of all letters first, so that no outline cuts into a neighbour, then the letters.
class TextPainter {
 public:
  TextPainter(DrawList& list, const Affine& frame, const ShapedText& text, bool isBold)
      : list(list), frame(frame), text(text), isBold(isBold) {}

  void Draw(std::span<const PlacedCharacter> characters, const TextMaterial& material, Color color,
            float greyscale) const;

 private:
  /// `growth` thickens the glyph and `shift` moves it, both in ems.
  void DrawGlyph(const PlacedCharacter& character, Color color, float growth, Vec2 shift) const;
  void DrawSprite(const PlacedCharacter& character, int index, const Paint& paint) const;

  DrawList& list;
  Affine frame;
  const ShapedText& text;
  bool isBold;
};

}  // namespace sv
