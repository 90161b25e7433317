/*
 * Strings go through `shaping` into `shaped`, then through `options` and a box into `layout`, and
 * the tests compare what was placed with hand-written spellings, sizes and positions. A test sets
 * its options before it calls Arrange, and each Arrange replaces the results of the one before.
 * The last test stands apart and checks the distance field of a plain square.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font.h"
#include "engine/text/unicode.h"
#include "support/engine_test.h"

namespace sv {
namespace {

class TextLayoutTest : public EngineTest {
 protected:
  // A box of zero sets no limit: the text keeps its font size and breaks only at its newlines. A
  // negative side is a real limit that nothing fits.
  void Arrange(std::string_view text, Vec2 box = Vec2(0)) {
    shaped.Shape(text, Content::Get<Font>("Fonts/Heavy"), shaping);
    layout.Arrange(shaped, options, Rect::FromSize(Vec2(0), box));
  }

  // Goes from the placed character to its glyph and from there to the source character. The result
  // lies inside `shaped`, so use it before the next Arrange.
  const StyledCharacter& StyleOf(const PlacedCharacter& character) const {
    return shaped.source().characters[shaped.glyphs()[character.glyph].character];
  }

  /// The visible characters from left to right, with '|' between lines and '@' for a sprite.
  std::string Shown() const {
    std::string shown;
    const PlacedCharacter* previous = nullptr;
    for (const PlacedCharacter& character : layout.characters()) {
      // Only a change of baseline marks a new line, so an empty line between two others adds no
      // '|' of its own.
      if (previous && previous->baseline != character.baseline) shown += '|';
      // Compares addresses, not values: neighbours placed from one source character are spelled
      // once, while two equal letters in a row are both spelled.
      if (!previous || &StyleOf(*previous) != &StyleOf(character)) {
        AppendCharacter(shown, StyleOf(character).sprite >= 0 ? '@' : StyleOf(character).code);
      }
      previous = &character;
    }
    return shown;
  }

  float HeightOf(int index) const {
    const auto& corners = layout.characters()[index].corners;
    return corners[PlacedCharacter::TopLeft].y - corners[PlacedCharacter::BottomLeft].y;
  }

  ShapingOptions shaping;
  LayoutOptions options{.fontSize = 20};
  ShapedText shaped;
  TextLayout layout;
};

TEST_F(TextLayoutTest, TagsNestAndAnythingElseIsText) {
  Arrange("H<size=50%>H<color=#ff0000><size=200%>H</size>H<sprite=1></color></size></size>H");
  ASSERT_EQ(Shown(), "HHHH@H");
  EXPECT_NEAR(HeightOf(0), Font::CAPITAL_HEIGHT * 20, 0.2f);
  // A percentage counts from the label's font size, not from the enclosing tag: 200% inside 50%
  // gives 2, not 1. Closing it brings back 0.5.
  for (const auto& [index, factor] : {std::pair{1, 0.5f}, {2, 2.0f}, {3, 0.5f}, {5, 1.0f}}) {
    EXPECT_NEAR(HeightOf(index), HeightOf(0) * factor, 0.01f) << index;
  }
  EXPECT_EQ(StyleOf(layout.characters()[3]).color, Color(1, 0, 0));
  // The sprite stays white inside the red tag, and the H after the closing tag has no colour of
  // its own at all.
  EXPECT_EQ(StyleOf(layout.characters()[4]).color, Color::White());
  EXPECT_FALSE(StyleOf(layout.characters()[5]).color);

  // An unknown tag, a bad value or a missing bracket leaves the characters in the text as they
  // were written.
  for (const char* text : {"1<2>0", "<size=big>", "<color=#12>", "<sprite=-1>", "<>", "</>", "<b", "<i>x</i>"}) {
    Arrange(text);
    EXPECT_EQ(Shown(), text);
  }
  shaping.readsTags = false;
  Arrange("<b>x");
  EXPECT_EQ(Shown(), "<b>x");
}

TEST_F(TextLayoutTest, WrapsThenShrinksThenOverflows) {
  // Wrapping at full size comes first: 80x60 holds ROLL and OVER on two lines. At 80x20 there is
  // no height for a second line, so the text shrinks onto one. A lone word shrinks before it is
  // broken, and only what still does not fit overflows.
  const struct {
    const char* text;
    Vec2 box;
    const char* shown;
    bool isShrunk;
    bool overflows;
  } cases[] = {
      {"ROLL OVER", {200, 20}, "ROLLOVER", false, false},
      {"ROLL OVER", {80, 60}, "ROLL|OVER", false, false},
      {"ROLL OVER", {80, 20}, "ROLLOVER", true, false},
      {"AVALANCHE", {80, 60}, "AVALANCHE", true, false},
      {"HHHHHHHH", {30, 60}, "HHHH|HHHH", true, false},
      {"ROLL OVER", {30, 10}, "ROLL|OVER", true, true},
      {"BUY <sprite=0> 500", {80, 60}, "BUY|@500", false, false},
      {"A\n\nB", {0, 0}, "A|B", false, false},
      {"A", {-10, 20}, "A", true, true},
      {"", {10, 10}, "", false, false},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(fmt::format("{} in {}x{}", expected.text, expected.box.x, expected.box.y));
    Arrange(expected.text, expected.box);
    EXPECT_EQ(Shown(), expected.shown);
    EXPECT_EQ(layout.fontSize() < 20, expected.isShrunk);
    EXPECT_EQ(layout.overflows(), expected.overflows);
  }
}

TEST_F(TextLayoutTest, ABoxMadeToMeasureFits) {
  for (const char* text : {"Tap to close", "<size=75%>POWER</size>\n120", "اضغط للإغلاق"}) {
    Arrange(text);
    const int lines = layout.lineCount();
    // Measure reads the `shaped` left by the call above, before this Arrange shapes it again. A
    // measured box even slightly too narrow would shrink or wrap the text.
    Arrange(text, TextLayout::Measure(shaped, options, UNLIMITED));
    EXPECT_EQ(layout.fontSize(), 20) << text;
    EXPECT_EQ(layout.lineCount(), lines) << text;
  }
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
  options.align = TextAlign::Right;
  options.verticalAlign = TextVerticalAlign::Top;
  Arrange("HI ", {200, 100});
  EXPECT_NEAR(Distance(layout.bounds().max, {200, 100}), 0, 0.01f);
  EXPECT_NEAR(layout.characters().back().corners[PlacedCharacter::TopRight].x, 200, 2);
}

TEST_F(TextLayoutTest, ArabicIsJoinedAndRunsRightToLeftLineByLine) {
  const auto spell = [](std::initializer_list<char32_t> characters) {
    std::string text;
    for (const char32_t character : characters) AppendCharacter(text, character);
    return text;
  };
  constexpr char32_t SEEN = U'س', MEEM = U'م', DAL = U'د', HAH = U'ح';
  const std::string first = spell({SEEN, MEEM}), second = spell({HAH, DAL});

  Arrange(first + " 12 " + second + "!");
  // Read from the left of the screen: the words run right to left, but the digits of 12 keep their
  // order.
  EXPECT_EQ(Shown(), spell({'!', DAL, HAH, '1', '2', MEEM, SEEN}));
  const uint32_t joinedSeen = shaped.glyphs()[0].id;
  Arrange(spell({SEEN}));
  EXPECT_NE(shaped.glyphs()[0].id, joinedSeen);
  // A tag between two letters must not part them: the first still takes its joined glyph, not the
  // one it has alone.
  Arrange(spell({SEEN}) + "<color=#f00>" + spell({MEEM}));
  EXPECT_EQ(shaped.glyphs()[0].id, joinedSeen);

  // The word that comes first in the source fills the upper line, and each line is then reversed
  // by itself.
  Arrange(first + " " + second, {40, 100});
  EXPECT_EQ(Shown(), spell({MEEM, SEEN, '|', DAL, HAH}));

  shaping.isRightToLeft = true;
  Arrange("GO!");
  EXPECT_EQ(Shown(), "!GO");
}

TEST_F(TextLayoutTest, FindsTheLinkUnderAPoint) {
  Arrange(R"(A <link="terms">B</link> <link=privacy>C</link>)");
  ASSERT_EQ(shaped.source().links, (std::vector<std::string>{"terms", "privacy"}));
  for (int i = 0; i < 3; ++i) {
    const auto& corners = layout.characters()[i].corners;
    // Spaces are not placed, so the indices 0, 1 and 2 are A, B and C, and the links expected are
    // -1 for none, 0 and 1.
    EXPECT_EQ(layout.LinkAt((corners[0] + corners[2]) / 2.0f), i - 1);
  }
}

TEST_F(TextLayoutTest, BrokenBytesDoNotSwallowWhatFollows) {
  // D8 opens a two-byte character, but Z cannot continue it, so D8 alone is replaced and Z
  // survives. FF is never valid, and the unfinished E2 82 becomes one replacement, not two.
  Arrange("A\xD8Z\xFF\xE2\x82");
  EXPECT_EQ(Shown(), "A\uFFFDZ\uFFFD\uFFFD");
}

TEST(DistanceFieldTest, MeasuresFromTheOutline) {
  const OutlineEdge square[] = {{{0, 0}, {20, 0}}, {{20, 0}, {20, 20}}, {{20, 20}, {0, 20}}, {{0, 20}, {0, 0}}};
  const DistanceField field = DistanceField::Of(square, 4);
  const auto atX = [&](float x) {
    return field.pixels[field.height / 2 * field.width + static_cast<int>(x - field.origin.x)] / 255.0f;
  };
  // The outline lies at 0.5 and the value changes by 1/8 per pixel over a spread of 4: 1.5 inside
  // gives 0.5 + 1.5 / 8 = 0.6875. Beyond the spread it stops at 0 or 1.
  for (const auto& [x, value] :
       {std::pair{-4.5f, 0.0f}, {-1.5f, 0.3125f}, {1.5f, 0.6875f}, {10, 1}, {21.5f, 0.3125f}}) {
    EXPECT_NEAR(atX(x), value, 0.005f) << x;
  }
}

}  // namespace
}  // namespace sv
