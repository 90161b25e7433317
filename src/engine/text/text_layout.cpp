/*
 * Breaks glyphs into lines, settles the font size and places the characters in the box. `Arrange`
 * has `Fit` try sizes; each try runs `BreakLines` afresh and leaves its lines and size in the
 * members, so the last try must be the chosen one. `PlaceLine` then makes corners and link areas
 * from them. Lines are broken in ems, so the room is divided by the size on trial and results are
 * multiplied by it. Baselines count down from the top of the text, while y in the box points up.
 */
#include "engine/text/text_layout.h"

#include "engine/base/global.h"
#include "engine/text/font.h"

namespace sv {
namespace {

/// In ems, whatever the script, so that a translation neither moves nor shrinks a one-line label.
constexpr float SINGLE_LINE_HEIGHT = 1.2f;
/// The part of that height which is air, and may lie outside the box.
constexpr float SPARE_HEIGHT = 0.2f;
/// A box made to measure must not wrap or shrink its text over a rounding error.
constexpr float TOLERANCE = 1.001f;
// Each step halves the range: between 20 and 40, eight steps leave a gap of 20 / 256, about 0.08.
constexpr int SHRINK_STEPS = 8;

// `Ascent` and `Descent` add up to the line height and differ by the height of the capitals, which
// centres capitals in the line.
float Ascent(float lineHeight, float size) { return (lineHeight + Font::CAPITAL_HEIGHT) / 2 * size; }
float Descent(float lineHeight, float size) { return (lineHeight - Font::CAPITAL_HEIGHT) / 2 * size; }
// A side of 0 means no limit; 100 becomes 100.1.
float Limit(float length) { return length == 0 ? UNLIMITED : length * TOLERANCE; }

/// The end of the longest line from `first` that fits. Spaces hang past the limit.
int FindLineEnd(std::span<const ShapedText::Glyph> glyphs, int first, int end, float maxEms, bool splitsWords) {
  float width = 0;
  int lastBreak = first;
  for (int i = first; i < end; ++i) {
    width += glyphs[i].advance;
    // With advances of 0.5 and a limit of 2, `ab cd` goes over at `d`, and the line ends after the
    // space.
    if (width > maxEms && !glyphs[i].isSpace) {
      if (lastBreak > first) return lastBreak;
      // Glyphs of the same character stay together. Requiring `i > first` leaves at least one
      // glyph on the line, so the caller moves on. Without splitting, a long word runs over the
      // limit up to the next break.
      if (splitsWords && i > first && glyphs[i].character != glyphs[i - 1].character) return i;
    }
    // An icon stays with the amount that follows it.
    const bool followsSprite = i > first && !glyphs[i - 1].face;
    if (glyphs[i].endsWord && !followsSprite) lastBreak = i + 1;
  }
  return end;
}

}  // namespace

Vec2 TextLayout::Measure(const ShapedText& text, const LayoutOptions& options, float maxWidth) {
  // Works in a shared layout to reuse its memory and leave the caller's lines alone. It neither
  // shrinks the text nor cuts words.
  return Global<TextLayout>().BreakLines(text, options, Limit(maxWidth) / options.fontSize, false) * options.fontSize;
}

void TextLayout::Arrange(const ShapedText& text, const LayoutOptions& options, const Rect& box) {
  const Vec2 size = Fit(text, options, {Limit(box.width()), Limit(box.height())}) * fittedSize;
  // An `align` of 1 gives 0.5, the middle. The vertical share is taken from 1 because y points up,
  // so 0 is the top edge.
  const Vec2 anchor(static_cast<float>(options.align) / 2, 1 - static_cast<float>(options.verticalAlign) / 2);
  // Shares out the room left over: a text 60 wide in a box of 100 starts 20 in at an anchor of
  // 0.5. If it is too large, the difference is negative and the text sticks out.
  textBounds = Rect::FromSize(box.min + (box.size() - size) * anchor, size);

  placed.clear();
  linkAreas.clear();
  for (const Line& line : lines) {
    // For a right-to-left line, left alignment means the side where reading starts, so the line
    // moves to the right edge of `textBounds`.
    const float share = line.isRightToLeft && options.align == TextAlign::Left ? 1 : anchor.x;
    PlaceLine(
        text, line,
        {textBounds.min.x + (size.x - line.width * fittedSize) * share, textBounds.max.y - line.baseline * fittedSize});
  }
}

/// Settles the font size and the lines, and gives their extent in ems.
Vec2 TextLayout::Fit(const ShapedText& text, const LayoutOptions& options, Vec2 room) {
  Vec2 extent;
  const auto fitsAt = [&](float size, bool splitsWords = false) {
    fittedSize = size;
    extent = BreakLines(text, options, room.x / size, splitsWords);
    // One line at size 20 is 24 high but needs a room of only 20, as its spare height may stick
    // out.
    isOverflowing = extent.x * size > room.x || (extent.y - SPARE_HEIGHT) * size > room.y;
    return !isOverflowing;
  };

  // The lower bound of 0.05 keeps the size under trial away from 0, by which the room could not be
  // divided.
  float tooLarge = options.fontSize, fitting = options.fontSize * Clamp(options.shrinkTo, 0.05f, 1);
  if (fitsAt(tooLarge)) return extent;
  if (fitsAt(fitting)) {
    // Throughout the loop `fitting` has been seen to fit and `tooLarge` has not. The last try may
    // be one that failed, so the lines are broken once more for `fitting` afterwards.
    for (int step = 0; step < SHRINK_STEPS; ++step) {
      const float size = (fitting + tooLarge) / 2;
      (fitsAt(size) ? fitting : tooLarge) = size;
    }
  }
  // A word is cut in two only when no size has room for it.
  fitsAt(fitting, true);
  return extent;
}

Vec2 TextLayout::BreakLines(const ShapedText& text, const LayoutOptions& options, float maxEms, bool splitsWords) {
  const auto glyphs = text.glyphs();
  const auto& characters = text.source().characters;
  lines.clear();
  float width = 0, bottom = 0;
  for (const ShapedText::Paragraph& paragraph : text.paragraphs()) {
    // The last paragraph has no line feed and borrows the text's last character. An empty text has
    // no paragraphs, so the subtraction cannot wrap around.
    const StyledCharacter& lineFeed = characters[std::min<size_t>(paragraph.endCharacter, characters.size() - 1)];
    int next = paragraph.firstGlyph;
    // The body runs at least once, so that an empty paragraph still gives a line.
    do {
      Line line{next, paragraph.endGlyph, paragraph.isRightToLeft};
      if (options.wrap) line.endGlyph = FindLineEnd(glyphs, next, paragraph.endGlyph, maxEms, splitsWords);
      // Set before the trailing spaces are trimmed, so that they do not turn up at the start of
      // the next line.
      next = line.endGlyph;
      while (line.endGlyph > line.firstGlyph && glyphs[line.endGlyph - 1].isSpace) --line.endGlyph;
      bottom = StackLine(line, text, lineFeed, options.lineSpacing, bottom);
      width = std::max(width, line.width);
      lines.push_back(line);
    } while (next < paragraph.endGlyph);
  }
  // The last line ends by the fixed height rather than its face's, so a single line at size 1 is
  // 1.2 ems high in any font.
  return {width, lines.empty() ? 0 : lines.back().baseline + Descent(SINGLE_LINE_HEIGHT, lines.back().size)};
}

/// Measures a line and hangs it under the ones so far. Gives its lower edge.
float TextLayout::StackLine(Line& line, const ShapedText& text, const StyledCharacter& lineFeed, float lineSpacing,
                            float previousBottom) const {
  float ascent = 0, descent = 0;
  // The tallest character decides each half separately. A `lineHeight` of 0.85 scales both.
  const auto makeRoom = [&](const StyledCharacter& character, float height) {
    line.size = std::max(line.size, character.size);
    ascent = std::max(ascent, Ascent(height, character.size) * character.lineHeight * lineSpacing);
    descent = std::max(descent, Descent(height, character.size) * character.lineHeight * lineSpacing);
  };
  // A line that is empty, or was only spaces, takes its height from the line feed's style.
  if (line.firstGlyph == line.endGlyph) makeRoom(lineFeed, SINGLE_LINE_HEIGHT);
  for (const ShapedText::Glyph& glyph : text.glyphs().subspan(line.firstGlyph, line.endGlyph - line.firstGlyph)) {
    line.width += glyph.advance;
    makeRoom(text.source().characters[glyph.character], glyph.face ? glyph.face->lineHeight : SINGLE_LINE_HEIGHT);
  }
  // The first baseline ignores face and spacing; later ones hang below the previous line's lower
  // edge.
  line.baseline = lines.empty() ? Ascent(SINGLE_LINE_HEIGHT, line.size) : previousBottom + ascent;
  return line.baseline + descent;
}

void TextLayout::PlaceLine(const ShapedText& text, const Line& line, Vec2 pen) {
  const float top = pen.y + Ascent(SINGLE_LINE_HEIGHT, line.size) * fittedSize;
  const float bottom = pen.y - Descent(SINGLE_LINE_HEIGHT, line.size) * fittedSize;
  // The pen moves from left to right even in right-to-left lines, since the glyphs come in visual
  // order.
  for (const int index : text.VisualOrder(line.firstGlyph, line.endGlyph, line.isRightToLeft)) {
    const ShapedText::Glyph& glyph = text.glyphs()[index];
    // A glyph without ink, such as a space, gets no corners but still moves the pen and widens its
    // link.
    if (!glyph.bounds.isEmpty()) {
      const Vec2 min = pen + (glyph.offset + glyph.bounds.min) * fittedSize;
      const Vec2 max = pen + (glyph.offset + glyph.bounds.max) * fittedSize;
      // Corners run clockwise from the bottom left.
      placed.push_back({{min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}, pen.y, index});
    }
    const float right = pen.x + glyph.advance * fittedSize;
    if (const int link = text.source().characters[glyph.character].link; link >= 0) {
      // One area for each glyph, so a link that wraps or is reordered needs no box around text
      // that lies between.
      linkAreas.push_back({link, {{pen.x, bottom}, {right, top}}});
    }
    pen.x = right;
  }
}

int TextLayout::LinkAt(Vec2 point) const {
  const auto hit = std::ranges::find_if(linkAreas, [&](const LinkArea& link) { return link.area.Contains(point); });
  return hit == linkAreas.end() ? -1 : hit->link;
}

}  // namespace sv
