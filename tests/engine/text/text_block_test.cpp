#include "engine/render/draw_list.h"
#include "engine/text/world_label.h"
#include "support/engine_test.h"

namespace sv {
namespace {

using TextBlockTest = EngineTest;

TEST_F(TextBlockTest, IsLaidOutAgainOnlyAfterAChange) {
  WorldLabel& label = Spawn("WorldLabel: {text: '10'}").RequireComponent<WorldLabel>();
  int layouts = 0;
  label.layoutChanged.Subscribe(&label, [&] { ++layouts; });
  const float width = label.layout().bounds().width();
  label.SetText("10");
  label.SetColor(Color::Black());
  EXPECT_EQ(label.Measure().x, label.layout().bounds().width());
  EXPECT_EQ(layouts, 1);

  label.SetFontSize(label.fontSize() * 2);
  EXPECT_FLOAT_EQ(label.Measure().x, width * 2);
  label.SetText("1010");
  EXPECT_GT(label.Measure().x, width * 3);
  EXPECT_EQ(label.layout().characters().size(), 4);
  EXPECT_EQ(layouts, 2);
}

// A shrink share is a share of the font size: a size written in its place would stop the text from ever shrinking.
TEST_F(TextBlockTest, RefusesAShrinkThatIsNoShareOfTheFontSize) {
  for (const char* shrink : {"0.6", "1"}) {
    EXPECT_NO_THROW(Spawn(fmt::format("WorldLabel: {{fontSize: 28, shrinkTo: {}}}", shrink))
                        .RequireComponent<WorldLabel>()
                        .Validate());
  }
  for (const char* shrink : {"18", "0", "-0.5"}) {
    EXPECT_THROW(Spawn(fmt::format("WorldLabel: {{fontSize: 28, shrinkTo: {}}}", shrink))
                     .RequireComponent<WorldLabel>()
                     .Validate(),
                 ContentError)
        << shrink;
  }
}

TEST_F(TextBlockTest, LettersInkAndIconsShareADrawCall) {
  WorldLabel& label = Spawn("WorldLabel: {text: 'A <sprite=0><sprite=99> ب'}").RequireComponent<WorldLabel>();
  DrawList list;
  list.Reset({400, 400}, Color::Black());
  list.SetView({{50, 0}, {0, 50}, {200, 200}});
  label.Draw(list);
  // Shadow, outline and face for each letter, and the one sprite that exists.
  EXPECT_EQ(list.vertices().size(), (2 * 3 + 1) * 4);
  EXPECT_EQ(list.drawCallCount(), 1);
}

/// The corners of what a label draws, in screen pixels.
std::vector<Vec2> DrawnCorners(WorldLabel& label) {
  DrawList list;
  list.Reset({400, 400}, Color::Black());
  list.SetView({{50, 0}, {0, 50}, {200, 200}});
  label.Draw(list);
  std::vector<Vec2> corners;
  for (const DrawList::Vertex& vertex : list.vertices()) corners.push_back(vertex.position);
  return corners;
}

TEST_F(TextBlockTest, DrawsAnewAfterAMoveAnEditedCornerOrANewText) {
  WorldLabel& label = Spawn("WorldLabel: {text: 'AB'}").RequireComponent<WorldLabel>();
  const std::vector<Vec2> first = DrawnCorners(label);
  ASSERT_EQ(first, DrawnCorners(label));

  label.transform().SetPosition({1, 0});
  const std::vector<Vec2> moved = DrawnCorners(label);
  ASSERT_EQ(moved.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_NEAR(moved[i].x, first[i].x + 50, 1e-3) << i;

  for (Vec2& corner : label.layout().characters()[0].corners) corner.y += 1;
  const std::vector<Vec2> edited = DrawnCorners(label);
  ASSERT_EQ(edited.size(), first.size());
  EXPECT_NE(edited, moved);
  // The B's face, drawn last, has not moved.
  EXPECT_TRUE(std::equal(edited.end() - 4, edited.end(), moved.end() - 4));

  label.SetText("ABB");
  EXPECT_GT(DrawnCorners(label).size(), first.size());
}

// Out of sight a label skips its letters at once, but one whose furthest corner reaches into sight draws as before.
TEST_F(TextBlockTest, DrawsWhateverReachesIntoSight) {
  WorldLabel& label = Spawn("WorldLabel: {text: 'AB'}").RequireComponent<WorldLabel>();
  const std::vector<Vec2> whole = DrawnCorners(label);
  float right = -UNLIMITED;
  for (const Vec2& corner : whole) right = std::max(right, corner.x);
  // At 50 pixels a metre, the furthest corner goes to this many pixels either side of the screen's left edge.
  for (const float pixels : {0.25f, 1.0f, 3.0f}) {
    label.transform().SetPosition({(pixels - right) / 50, 0});
    EXPECT_FALSE(DrawnCorners(label).empty()) << pixels;
    label.transform().SetPosition({(-pixels - right) / 50, 0});
    EXPECT_TRUE(DrawnCorners(label).empty()) << pixels;
  }
  label.transform().SetPosition({0, 0});
  EXPECT_EQ(DrawnCorners(label), whole);
}

}  // namespace
}  // namespace sv
