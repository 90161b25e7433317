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

}  // namespace
}  // namespace sv
