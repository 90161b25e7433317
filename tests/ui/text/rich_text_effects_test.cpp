/*
 * Checks effects that bend or react to the characters of a laid-out label. SpawnLabel puts an
 * effect beside the label and runs frames so that it can act; the tests then measure character
 * corners or tap a character and read the log.
 */
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "support/engine_test.h"

namespace sv {
namespace {

class RichTextEffectsTest : public EngineTest {
 protected:
  /// A label in the middle of the screen.
  Label& SpawnLabel(std::string_view text, std::string_view effect) {
    // Doubled braces are literal ones for fmt. The text lands between single quotes, so it can't
    // contain one itself.
    const Node& canvas = Spawn(fmt::format(
        "{{Canvas: , children: {{Text: {{RectTransform: {{size: [600, 60]}}, Label: {{text: '{}'}}, {}}}}}}}", text,
        effect));
    RunFrames(2);
    return *canvas.GetComponentInChildren<Label>();
  }

  // The index counts placed characters, without tags or spaces, and must exist in the layout.
  void TapCharacter(Label& label, int index) {
    const auto& corners = label.layout().characters()[index].corners;
    const Vec2 point = label.transform().ToWorld((corners[0] + corners[2]) / 2.0f);
    Input::QueueTouch(0, TouchPhase::Began, point);
    Input::QueueTouch(0, TouchPhase::Ended, point);
    RunFrames(3);
  }

  // Sideways shift per unit of height: 0 is upright, positive leans right.
  static float Lean(const PlacedCharacter& character) {
    const Vec2 side = character.corners[PlacedCharacter::TopLeft] - character.corners[PlacedCharacter::BottomLeft];
    return side.x / side.y;
  }
};

TEST_F(RichTextEffectsTest, ASkewNeitherPilesUpNorGetsLost) {
  Label& label = SpawnLabel("HI", "RichTextSkew: {shearAmount: 25}");
  for (const char* text : {"HI", "", "HO", "HA"}) {
    label.SetText(text);
    // Reads the layout before the effect gets a frame with the new text. The lean must still end
    // at 0.25, neither 0 nor 0.5 from a second skew.
    label.layout();
    RunFrames(3);
    for (const PlacedCharacter& character : label.layout().characters()) EXPECT_NEAR(Lean(character), 0.25f, 0.001f);
  }
}

TEST_F(RichTextEffectsTest, LettersRideAndTurnWithTheCurve) {
  Label& label = SpawnLabel("HHHHH", "RichTextSkew: {vertexCurve: [[0, 0], [0.5, 1], [1, 0]], curveScale: 2}");
  const auto characters = label.layout().characters();
  const PlacedCharacter& middle = characters[2];
  // The curve peaks at 1 in the middle, and with a scale of 2 that lifts the letter by 20.
  EXPECT_NEAR((middle.corners[0].y + middle.corners[3].y) / 2, middle.baseline + 20, 0.2f);
  // The curve climbs 20 over half the width, a slope of 40 / width. A letter turned to follow that
  // rise leans left by the same amount, hence the minus sign; the falling end mirrors it.
  EXPECT_NEAR(Lean(characters[0]), -40 / label.layout().bounds().width(), 0.01f);
  EXPECT_NEAR(Lean(characters[4]), 40 / label.layout().bounds().width(), 0.01f);
}

TEST_F(RichTextEffectsTest, OnlyAConfiguredLinkOpensItsAddress) {
  Label& label = SpawnLabel("A <link=other>B</link> <link=terms>C</link>",
                            "RichTextLinkHandler: {links: [{linkID: terms, url: 'https://example.com/terms'}]}");
  TapCharacter(label, 0);
  TapCharacter(label, 1);
  EXPECT_FALSE(Logged("example.com"));
  TapCharacter(label, 2);
  EXPECT_TRUE(Logged("https://example.com/terms"));
}

}  // namespace
}  // namespace sv
