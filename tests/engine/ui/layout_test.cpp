/*
 * Small trees are built from YAML and their rectangles compared with bounds worked out by hand, in
 * screen pixels with y pointing up. Some tests run frames or force a rebuild first, while others
 * read straight after a change, because anchored positions must be right without waiting for a
 * frame.
 */
#include "engine/ui/layout/layout.h"

#include "engine/device/display.h"
#include "ui_test.h"

namespace sv {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsHoldFromFourByThreeToTwentyOneByNine) {
  Show(R"(
  Corner: {RectTransform: {anchor: TopRight, margin: 20, size: [100, 40]}, position: [0, -10]}
  Footer: {RectTransform: {anchor: FillBottom, size: [-100, 50]}}
  Safe: {SafeArea: {}})");
  // From the right 1300 - 20 - 100 = 1180, and from the top 600 - 20 - 40 - 10 = 530.
  ExpectBounds("Corner", {1180, 530}, {100, 40});
  ExpectBounds("Footer", {50, 0}, {1200, 50});

  // The canvas scales by the smaller of width / 1300 and height / 600, here 0.5.
  Display::SetSize(650, 488);
  RunFrames();
  ExpectBounds("Corner", {590, 453}, {50, 20});
  ExpectBounds("Footer", {25, 0}, {600, 25});

  // The scale is now 2, from the height. The safe insets are in screen pixels and are not scaled.
  Display::SetSize(2800, 1200);
  Display::SetSafeInsets({80, 10}, {0, 0});
  RunFrames();
  ExpectBounds("Corner", {2560, 1060}, {200, 80});
  ExpectBounds("Safe", {80, 10}, {2720, 1190});
}

TEST_F(LayoutTest, ReadsAreRightAtOnceWhicheverWayANodeIsMoved) {
  Show(R"(
  Box:
    RectTransform: {size: 200}
    active: false
    children:
      Pin: {RectTransform: {anchor: TopRight, size: 10}})");
  RectTransform& pin = At("Box/Pin");
  At("Box").SetWidth(400);
  // The box is centred on 650, 300, so at 400 by 200 its top right corner is at 850, 400, even
  // while it is inactive.
  EXPECT_EQ(pin.transform().position(), Vec2(850, 400));

  pin.transform().SetPosition(CENTER);
  // Setting the world position writes the anchored one back: 650 - 850 and 300 - 400.
  EXPECT_EQ(pin.anchoredPosition(), Vec2(-200, -100));
  EXPECT_EQ(pin.transform().localPosition(), Vec2(0));

  EXPECT_EQ(Instantiate(pin, {canvas, Vec2(5, 6)}).transform().position(), Vec2(5, 6));
  pin.node().SetParent(canvas);
  EXPECT_EQ(pin.transform().position(), CENTER);
}

TEST_F(LayoutTest, ARowSharesOutSpareRoomAndSkipsWhatIsInactiveOrIgnored) {
  Show(R"(
  Row:
    RectTransform: {anchor: BottomLeft, size: [500, 100]}
    RowLayout: {padding: 10, spacing: 20, align: TopLeft}
    children:
      A: {RectTransform: {size: [100, 30]}}
      Off: {RectTransform: {size: 100}, active: false}
      Back: {RectTransform: {anchor: Fill}, LayoutElement: {ignore: true}}
      B: {RectTransform: {size: [0, 30]}, LayoutElement: {flexible: 1, minLength: 40}}
      C: {RectTransform: {size: [0, 30]}, LayoutElement: {flexible: 2}})");
  // Padding and two gaps leave 500 - 20 - 40 = 440. A takes 100 and B its minimum of 40, and the
  // spare 300 is split 1 to 2: B gets 140, C 200.
  ExpectBounds("Row/A", {10, 60}, {100, 30});
  ExpectBounds("Row/B", {130, 60}, {140, 30});
  ExpectBounds("Row/C", {290, 60}, {200, 30});
  ExpectBounds("Row/Back", {0, 0}, {500, 100});

  // An animation may move a child for as long as its place stays the same.
  At("Row/A").transform().Translate({3, 0});
  RunFrames();
  ExpectBounds("Row/A", {13, 60}, {100, 30});
  Layout::RebuildNow(*canvas);
  ExpectBounds("Row/A", {10, 60}, {100, 30});
}

TEST_F(LayoutTest, NestedFittersSettleInOneRebuild) {
  Show(R"(
  Column:
    RectTransform: {anchor: TopLeft, size: [340, 0]}
    ColumnLayout: {spacing: 5, stretch: true}
    SizeFitter: {fit: Height}
    children:
      Grid:
        GridLayout: {cellSize: [100, 50], spacing: 20, align: TopLeft}
        SizeFitter: {fit: Height}
        children:
          Cell: {RectTransform: {}}
      Picture: {AspectFitter: {aspect: 2, fit: HeightFromWidth}})");
  for (int i = 0; i < 3; ++i) Instantiate(At("Column/Grid/Cell"), {&At("Column/Grid").node()});
  At("Column/Grid").node().child(3).SetName("Last");
  Layout::RebuildNow(*canvas);
  // Three cells and two gaps fill the width of 340, so the fourth starts a second row. The grid is
  // then 120 high, the picture 340 / 2 = 170, and the column 120 + 5 + 170 = 295.
  ExpectBounds("Column/Grid/Last", {0, 480}, {100, 50});
  ExpectBounds("Column/Picture", {0, 305}, {340, 170});
  ExpectBounds("Column", {0, 305}, {340, 295});
}

}  // namespace
}  // namespace sv
