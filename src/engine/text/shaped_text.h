#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/text/rich_text.h"
#include "engine/text/typeface.h"

namespace sv {

class Font;
struct FontFace;

struct ShapingOptions {
  /// Off, each paragraph runs in the direction of its first letter.
  bool isRightToLeft = false;
  bool readsTags = true;
  /// Ems added after each character that does not join the next.
  float characterSpacing = 0;

  bool operator==(const ShapingOptions&) const = default;
};

/// A text as glyphs in reading order, not yet broken into lines. Lengths are in ems, so it serves every font size.
/// Shaping and the bidirectional algorithm happen here and nowhere else: texts are always kept in reading order.
class ShapedText {
 public:
  struct Glyph : ShapedGlyph {
    /// Null for an inline sprite.
    const FontFace* face;
    /// Its own em, after size tags and the scale of its face.
    float scale;
    /// Whether the line may be wrapped after it.
    bool endsWord;
    bool isSpace;
  };

  /// What stands between two line feeds.
  struct Paragraph {
    int firstGlyph;
    int endGlyph;
    bool isRightToLeft;
    /// The index of the line feed that ends it, or the number of characters.
    int endCharacter;
  };

  void Shape(std::string_view text, const Font& font, const ShapingOptions& options);

  const RichText& source() const { return richText; }
  std::span<const Glyph> glyphs() const { return shapedGlyphs; }
  std::span<const Paragraph> paragraphs() const { return shapedParagraphs; }

  /// The indices of one line's glyphs from left to right; valid until the next call on any text.
  std::span<const int> VisualOrder(int firstGlyph, int endGlyph, bool isRightToLeft) const;

 private:
  void ShapeParagraph(int first, int end, const Font& font, const ShapingOptions& options);
  void AddRun(int first, int end, const FontFace& face, float characterSpacing);
  void AddSprite(int character);

  RichText richText;
  /// Per character; odd levels run right to left.
  std::vector<signed char> levels;
  std::vector<Glyph> shapedGlyphs;
  std::vector<Paragraph> shapedParagraphs;
};

}  // namespace sv
