#pragma once

#include <span>
#include <vector>

#include "engine/base/affine.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/text/text_layout.h"

namespace sv {

class TextMaterial;

/// Turns a laid-out text into quads: the ink of all letters first, so that no outline cuts into a neighbour, then the
/// letters. The quads are given in the text's own frame, so that they last while the text, its look and its
/// characters' corners stay the same, wherever it moves.
class TextPainter {
 public:
  /// One glyph's quad, or, without a texture, the place of an inline sprite.
  struct Piece {
    const Texture* texture = nullptr;
    /// Maps `rect` into the text's frame.
    Affine frame;
    Rect rect;
    Rect uv;
    Paint paint;
    /// For an inline sprite: which character it stands for, and its index in `TextSettings::sprites`.
    int character = 0;
    int sprite = -1;
    /// How many of the pieces after it have its texture and paint, and are drawn with it as one run.
    int followers = 0;
  };

  TextPainter(const ShapedText& text, bool isBold) : text(text), isBold(isBold) {}

  /// Replaces the pieces with those of these characters.
  void Build(std::span<const PlacedCharacter> characters, const TextMaterial& material, Color color, float greyscale,
             std::vector<Piece>& pieces) const;
  /// Adds the pieces to a list, through the frame that takes the text into the world, with each glyph's quad already
  /// on the screen. Inline sprites are drawn from `sprites`, or from `TextSettings` when it is empty.
  static void Draw(DrawList& list, const Affine& frame, std::span<const Piece> pieces,
                   std::span<const DrawList::ScreenQuad> quads, std::span<const Rect> uvs,
                   std::span<const PlacedCharacter> characters, std::span<const Sprite> sprites);
  /// A quad and its uv for each piece, for as long as the list's view and the frame stay the same.
  static void ScreenQuads(const DrawList& list, const Affine& frame, std::span<const Piece> pieces,
                          std::vector<DrawList::ScreenQuad>& quads, std::vector<Rect>& uvs);

 private:
  /// `growth` thickens the glyph and `shift` moves it, both in ems.
  void AddGlyph(const PlacedCharacter& character, Color color, float growth, Vec2 shift,
                std::vector<Piece>& pieces) const;

  const ShapedText& text;
  bool isBold;
};

}  // namespace sv
