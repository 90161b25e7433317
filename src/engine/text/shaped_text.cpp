/*
 * Turns a text into glyphs that carry their scale and the places where a line may wrap. `Shape`
 * parses the tags and splits the characters at line feeds; `ShapeParagraph` finds the embedding
 * levels and cuts the paragraph into sprites and runs of one level and face. Glyphs are appended
 * in reading order, and `VisualOrder` later sorts a broken line by the same levels. The codes stay
 * in the shared `Scratch` throughout `Shape`, so nothing called meanwhile may overwrite them.
 */
#include "engine/text/shaped_text.h"

#include <fribidi.h>

#include <numeric>

#include "engine/base/global.h"
#include "engine/text/font.h"

namespace sv {
namespace {

/// In ems: an inline sprite's box stands a little above and below the capitals.
constexpr float SPRITE_SIZE = 1.05f;
constexpr float SPRITE_MARGIN = 0.08f;

/// Working memory, shared so that a counter that changes every frame allocates nothing.
struct Scratch {
  std::u32string codes;
  std::vector<FriBidiCharType> types;
  std::vector<FriBidiBracketType> brackets;
  std::vector<FriBidiLevel> lineLevels;
  // `VisualOrder` returns a view of this, which its next call overwrites.
  std::vector<int> order;
};

/// Fills in one paragraph's embedding levels and tells whether it runs right to left.
bool ResolveLevels(std::u32string_view text, bool isRightToLeft, FriBidiLevel* levels) {
  Scratch& scratch = Global<Scratch>();
  const auto* codes = reinterpret_cast<const FriBidiChar*>(text.data());
  const int length = static_cast<int>(text.size());
  scratch.types.resize(length);
  fribidi_get_bidi_types(codes, length, scratch.types.data());
  // Leaving early keeps the zeros that `Shape` filled in, and level 0 runs left to right. Most of
  // the bidirectional work is thus skipped for plain Latin text.
  if (!isRightToLeft && std::ranges::none_of(scratch.types, [](auto type) { return FRIBIDI_IS_RTL(type); })) {
    return false;
  }

  scratch.brackets.resize(length);
  fribidi_get_bracket_types(codes, length, scratch.types.data(), scratch.brackets.data());
  // `FRIBIDI_PAR_ON` leaves the direction to the first strong letter. The call below writes its
  // finding back here, so the direction is tested after it; a result of 0 is a failure and counts
  // as left to right.
  FriBidiParType direction = isRightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
  return fribidi_get_par_embedding_levels_ex(scratch.types.data(), scratch.brackets.data(), length, &direction,
                                             levels) &&
         FRIBIDI_IS_RTL(direction);
}

/// Vowel marks and joiners must be shaped with the letter before them.
bool Attaches(char32_t code) {
  // Nonspacing marks have the type NSM, and zero-width joiners have BN.
  const FriBidiCharType type = fribidi_get_bidi_type(code);
  return type == FRIBIDI_TYPE_NSM || type == FRIBIDI_TYPE_BN;
}

}  // namespace

void ShapedText::Shape(std::string_view text, const Font& font, const ShapingOptions& options) {
  richText.Parse(text, options.readsTags);
  std::u32string& codes = Global<Scratch>().codes;
  codes.clear();
  // One code for each styled character, sprites included, so an index means the same character in
  // both.
  for (const StyledCharacter& character : richText.characters) codes += character.code;
  levels.assign(codes.size(), 0);
  shapedGlyphs.clear();
  shapedParagraphs.clear();
  if (codes.empty()) return;

  // The `<=` gives a text that ends in a line feed its last, empty paragraph: `a\n` yields the
  // ranges 0 to 1 and 2 to 2.
  for (size_t first = 0; first <= codes.size();) {
    const size_t end = std::min(codes.find('\n', first), codes.size());
    ShapeParagraph(static_cast<int>(first), static_cast<int>(end), font, options);
    first = end + 1;
  }
}

void ShapedText::ShapeParagraph(int first, int end, const Font& font, const ShapingOptions& options) {
  const std::u32string_view codes = Global<Scratch>().codes;
  const bool isRightToLeft =
      ResolveLevels(codes.substr(first, end - first), options.isRightToLeft, levels.data() + first);
  const int firstGlyph = static_cast<int>(shapedGlyphs.size());

  for (int start = first, next = first; start < end; start = next) {
    ++next;
    // Sprites are taken out before a face is looked up, as they have none.
    if (richText.characters[start].sprite >= 0) {
      AddSprite(start);
      continue;
    }
    const FontFace& face = font.FaceFor(codes[start]);
    // A mark stays in the run even if the font would pick another face for it; a change of level
    // still ends the run.
    while (next < end && levels[next] == levels[start] && richText.characters[next].sprite < 0 &&
           (Attaches(codes[next]) || &font.FaceFor(codes[next]) == &face)) {
      ++next;
    }
    AddRun(start, next, face, options.characterSpacing);
  }
  // Added even without glyphs, so that an empty line keeps its height.
  shapedParagraphs.push_back({firstGlyph, static_cast<int>(shapedGlyphs.size()), isRightToLeft, end});
}

void ShapedText::AddRun(int first, int end, const FontFace& face, float characterSpacing) {
  const bool isRightToLeft = FRIBIDI_LEVEL_IS_RTL(levels[first]);
  // The typeface gets the whole text and a range, and `shaped.character` counts from the start of
  // the text, not of the run.
  for (ShapedGlyph shaped : face.typeface().Shape(Global<Scratch>().codes, first, end - first, isRightToLeft)) {
    const StyledCharacter& character = richText.characters[shaped.character];
    const float scale = character.size * face.scale;
    // Space between right-to-left letters would tear joined ones apart, and a glyph without an
    // advance, such as a mark, belongs to its neighbour.
    const float spacing = isRightToLeft || shaped.advance == 0 ? 0 : characterSpacing;
    // Spacing shrinks with the character: an advance of 0.5 and a spacing of 0.1 at a scale of
    // 0.75 give 0.45.
    shaped.advance = (shaped.advance + spacing) * scale;
    shaped.offset *= scale;
    shaped.bounds = {shaped.bounds.min * scale, shaped.bounds.max * scale};
    const bool isSpace = character.code == ' ';
    // A dash before a number is its sign.
    const bool isHyphen =
        character.code == '-' && shaped.character + 1 < end && richText.characters[shaped.character + 1].code >= 'A';
    // `well-known` may wrap after its hyphen, `-5` may not, since digits come before `A`.
    shapedGlyphs.push_back({shaped, &face, scale, isSpace || isHyphen, isSpace});
  }
}

void ShapedText::AddSprite(int character) {
  const float size = richText.characters[character].size;
  // At size 1 the advance is 1.21 ems, and the box reaches from 0.08 to 1.13.
  const float advance = (SPRITE_SIZE + 2 * SPRITE_MARGIN) * size;
  const Rect box = Rect::FromCenter({advance / 2, Font::CAPITAL_HEIGHT * size / 2}, Vec2(SPRITE_SIZE * size));
  shapedGlyphs.push_back({{0, character, advance, Vec2(0), box}, nullptr, size, false, false});
}

std::span<const int> ShapedText::VisualOrder(int firstGlyph, int endGlyph, bool isRightToLeft) const {
  Scratch& scratch = Global<Scratch>();
  const int length = endGlyph - firstGlyph;
  scratch.order.resize(length);
  std::iota(scratch.order.begin(), scratch.order.end(), firstGlyph);
  scratch.types.clear();
  scratch.lineLevels.clear();
  for (const Glyph& glyph : glyphs().subspan(firstGlyph, length)) {
    scratch.types.push_back(fribidi_get_bidi_type(richText.characters[glyph.character].code));
    // Copied, because reordering may reset the levels of trailing spaces, and `levels` must
    // survive for the next layout.
    scratch.lineLevels.push_back(levels[glyph.character]);
  }
  // Permutes `order` along with the levels. The null stands for the characters, which need no
  // reordering here.
  [[maybe_unused]] const FriBidiLevel deepest =
      fribidi_reorder_line(0, scratch.types.data(), length, 0, isRightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR,
                           scratch.lineLevels.data(), nullptr, scratch.order.data());
  return scratch.order;
}

}  // namespace sv
