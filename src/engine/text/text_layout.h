#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/text/shaped_text.h"

namespace sv {

/// Where the text stands in its box. Right-to-left lines that stand `Left` line up at the right end of the longest.
enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct LayoutOptions {
  float fontSize = 24;
  /// The share of `fontSize` that a text may shrink to so that it fits; 1 never shrinks.
  float shrinkTo = 0.5f;
  bool wrap = true;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  /// A factor on the distance between lines.
  float lineSpacing = 1;

  bool operator==(const LayoutOptions&) const = default;
};

/// One visible character or inline sprite, in the coordinates of the box.
struct PlacedCharacter {
  enum Corner { BottomLeft, TopLeft, TopRight, BottomRight };

  /// Around its ink. Moving, turning or shearing them does the same to what is drawn, outline and all.
  std::array<Vec2, 4> corners;
  float baseline;
  /// An index into `ShapedText::glyphs`.
  int glyph;
};

/// A shaped text broken into lines, shrunk to fit and aligned in a box. It needs no picture of any glyph.
/// A box without width or height sets no limit in that direction.
class TextLayout {
 public:
  /// The size that the text takes at its full font size when lines may be `maxWidth` long.
  static Vec2 Measure(const ShapedText& text, const LayoutOptions& options, float maxWidth);

  void Arrange(const ShapedText& text, const LayoutOptions& options, const Rect& box);

  /// Line by line, from left to right.
  std::span<PlacedCharacter> characters() { return placed; }
  std::span<const PlacedCharacter> characters() const { return placed; }
  /// Around all lines.
  const Rect& bounds() const { return textBounds; }
  /// After shrinking.
  float fontSize() const { return fittedSize; }
  int lineCount() const { return static_cast<int>(lines.size()); }
  /// Whether the text leaves its box even at its smallest size.
  bool overflows() const { return isOverflowing; }
  /// The index of the link at a point, or -1.
  int LinkAt(Vec2 point) const;

 private:
  /// Lengths are in ems.
  struct Line {
    int firstGlyph;
    int endGlyph;
    bool isRightToLeft;
    float width = 0;
    /// Down from the top of the text.
    float baseline = 0;
    /// Its largest size tag.
    float size = 0;
  };

  struct LinkArea {
    int link;
    Rect area;
  };

  Vec2 BreakLines(const ShapedText& text, const LayoutOptions& options, float maxEms, bool splitsWords);
  float StackLine(Line& line, const ShapedText& text, const StyledCharacter& lineFeed, float lineSpacing,
                  float previousBottom) const;
  Vec2 Fit(const ShapedText& text, const LayoutOptions& options, Vec2 room);
  void PlaceLine(const ShapedText& text, const Line& line, Vec2 pen);

  std::vector<Line> lines;
  std::vector<PlacedCharacter> placed;
  std::vector<LinkArea> linkAreas;
  Rect textBounds;
  float fittedSize = 0;
  bool isOverflowing = false;
};

}  // namespace sv
