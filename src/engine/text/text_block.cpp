/*
 * Takes a text from its settings to the draw list in steps, and keeps each step's result with the
 * inputs it came from. `shapedText` shapes, `layout` arranges, and `DrawText` builds pieces and
 * then their quads on the screen. Setters mark nothing as changed: each step compares its inputs
 * when asked. `Measure` and `layout` therefore call `shapedText` first, which drops whatever was
 * made from an old text.
 */
#include "engine/text/text_block.h"

#include <fmt/format.h>

#include <cstring>

#include "engine/base/same_bits.h"
#include "engine/content/data.h"
#include "engine/content/fields.h"
#include "engine/render/draw_list.h"
#include "engine/text/font.h"
#include "engine/text/text_material.h"
#include "engine/text/text_settings.h"

namespace sv {
namespace {

/// Whether nothing within these bounds of a frame can show. The margins keep rounding from hiding a piece that would.
bool IsOutOfSight(const DrawList& list, const Affine& frame, const Rect& bounds) {
  // Doubtful cases count as visible. A flattened frame has no inverse that could bring the view
  // into its coordinates.
  if (frame.determinant() == 0) return false;
  const Rect area = list.VisibleArea(frame);
  if (!IsFinite(area.min) || !IsFinite(area.max)) return false;
  // A visible area of 1000 by 500 is expanded by 10.
  const Rect seen = area.Expanded(std::max(area.width(), area.height()) * 0.01f);
  return !seen.Overlaps(bounds.Expanded(std::max(bounds.width(), bounds.height()) * 0.01f));
}

}  // namespace

void TextBlock::DescribeText(Fields& fields) {
  fields("text", wanted.text);
  fields("font", wanted.font);
  fields("material", _material);
  fields("fontSize", options.fontSize);
  fields("shrinkTo", options.shrinkTo);
  fields("wrap", options.wrap);
  fields("align", options.align);
  fields("verticalAlign", options.verticalAlign);
  fields("lineSpacing", options.lineSpacing);
  fields("characterSpacing", wanted.options.characterSpacing);
  fields("bold", _bold);
  fields("rightToLeft", wanted.options.isRightToLeft);
  fields("richText", wanted.options.readsTags);
  fields("sprites", _sprites);
}

void TextBlock::ValidateText() const {
  // Phrased as a negated range so that NaN, which fails every comparison, is refused too.
  if (!(options.shrinkTo > 0 && options.shrinkTo <= 1)) {
    throw ContentError(
        fmt::format("shrinkTo {} is no share of the font size: give one above 0 and at most 1", options.shrinkTo));
  }
}

std::string TextBlock::visibleText() const { return wanted.options.readsTags ? RichText::StripTags(text()) : text(); }

const TextSettings& TextBlock::settings() const {
  if (!defaults) defaults = &TextSettings::Get();
  return *defaults;
}

const Font& TextBlock::font() const { return wanted.font ? *wanted.font : *settings().font; }

const TextMaterial& TextBlock::material() const { return _material ? *_material : *settings().material; }

Vec2 TextBlock::Measure(float maxWidth) {
  // Must come before the lookup, as it clears the measurements of an old text.
  shapedText();
  // Slot 1 is for the unlimited width and slot 0 for any other, so asking for both in turn keeps
  // both.
  std::optional<Measurement>& known = measurements[maxWidth == UNLIMITED];
  if (!known || known->options != options || known->maxWidth != maxWidth) {
    known = {options, maxWidth, TextLayout::Measure(shaped, options, maxWidth)};
  }
  return known->size;
}

TextLayout& TextBlock::layout() {
  // Called for its effect: after a change of text it empties `arrangedFor`, and the comparison
  // below then fails.
  shapedText();
  return arrangedFor == std::pair(options, textBox()) ? arranged : RebuildLayout();
}

TextLayout& TextBlock::RebuildLayout() {
  arranged.Arrange(shapedText(), options, textBox());
  arrangedFor = {options, textBox()};
  // The number is part of `Look`, so the next `DrawText` builds new pieces.
  ++arrangement;
  // Raised last, when `arrangedFor` is up to date, so a listener can call `layout` and get this
  // result without another rebuild.
  layoutChanged.Raise();
  return arranged;
}

int TextBlock::LinkAt(Vec2 screenPoint) {
  const Vec2 point = ScreenToText(screenPoint);
  // An empty box still shows text, because a side of length 0 sets no limit, so its links are
  // searched wherever the point lies.
  return textBox().isEmpty() || textBox().Contains(point) ? layout().LinkAt(point) : -1;
}

void TextBlock::DrawText(DrawList& list, const Paint& paint) {
  // Must come first: it may reshape the text and raise `arrangement`, which is read below.
  const auto characters = layout().characters();
  const TextMaterial& look = material();
  const Look wantedLook{arrangement, &look, look.ink, look.outline, look.shadow, paint.tint, paint.greyscale, _bold};
  // The game may move characters' corners between frames. Their bytes settle it quickly almost always.
  const auto sameCorners = [](const PlacedCharacter& a, const PlacedCharacter& b) {
    return a.corners == b.corners && a.glyph == b.glyph;
  };
  const auto isSameCharacters = [&] {
    // Equal sizes keep `memcmp` within both arrays. If the bytes differ, as with 0 and -0, the
    // comparison by value decides.
    return characters.size() == piecesCharacters.size() &&
           (characters.empty() ||
            std::memcmp(characters.data(), piecesCharacters.data(), characters.size_bytes()) == 0 ||
            std::ranges::equal(characters, piecesCharacters, sameCorners));
  };
  if (piecesLook != wantedLook || !isSameCharacters()) {
    TextPainter(shaped, _bold).Build(characters, look, paint.tint, paint.greyscale, pieces);
    piecesLook = wantedLook;
    piecesCharacters.assign(characters.begin(), characters.end());
    // The quads were worked out from the old pieces, so they go even if frame and view stay the
    // same.
    screenQuadsFor.reset();
    piecesBounds = Rect::Nothing();
    for (const TextPainter::Piece& piece : pieces) {
      if (!piece.texture) {
        // One piece without a texture leaves the whole text without bounds, which skips the
        // visibility test below.
        piecesBounds.reset();
        break;
      }
      piecesBounds = piecesBounds->Union(piece.frame.Bounds(piece.rect));
    }
  }
  const Affine frame = textFrame();
  // Leaves the screen quads as they are. Once the text is in sight again, the comparison below
  // tells whether they still hold.
  if (piecesBounds && IsOutOfSight(list, frame, *piecesBounds)) return;
  // The same to the bit, as 0 and -0 could round a corner differently.
  const std::pair<Affine, Affine> quadsFor{frame, list.view()};
  if (!screenQuadsFor || !HasSameBits(*screenQuadsFor, quadsFor)) {
    TextPainter::ScreenQuads(list, frame, pieces, screenQuads, screenUvs);
    screenQuadsFor = quadsFor;
  }
  TextPainter::Draw(list, frame, pieces, screenQuads, screenUvs, characters, _sprites);
}

const ShapedText& TextBlock::shapedText() {
  // Fonts compare by pointer, so a different font object means shaping again. A new block has two
  // equal, empty sources and an empty `shaped`, and needs no work.
  if (wanted != shapedSource) {
    shaped.Shape(wanted.text, font(), wanted.options);
    shapedSource = wanted;
    // Both results below depend on the old glyphs, though neither records the text it came from.
    measurements = {};
    arrangedFor.reset();
  }
  return shaped;
}

}  // namespace sv
