/*
 * Checks the two displays that tell a player where things are: arrows to marked objects ahead, and
 * the small map line of the course. The arrow tests spawn marked nodes at an offset from the
 * boulder, rebuild the arrows and run frames to see them shown, scaled or dropped. The map test
 * swaps the level's own course for three points, initializes a drawer on it, and then moves the
 * avalanche and the boulder to read the line's gradient. The marked objects are kept in a list,
 * because the number of arrows depends on how many there are.
 */
#include "engine/physics/body.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/text/label.h"
#include "level_one_run.h"
#include "run/course/level_manager.h"
#include "run/display/edge_indicator.h"
#include "run/display/in_game_screen.h"
#include "run/display/map_line_drawer.h"
#include "ui/localization/sv_localization.h"
#include "world/boulder/boulder.h"

namespace sv {
namespace {

/// The arrows to what lies ahead, and the map line, over a run of level 1.
class EdgeAndMapTest : public LevelOneRun {
 protected:
  static Node& level() { return LevelController::instance()->currentLevelManager->node(); }
  static Vec2 boulderAt() { return Boulder::Instance()->rigid2d().position(); }

  /// A marked object this far from the boulder, and the arrow made for it.
  EdgeScreenUI& ArrowTo(Vec2 offset, const std::string& type = "Cargo") {
    // Doubled braces are literal ones to fmt, so the default type gives `EdgeIndicator: {type:
    // Cargo, showDistance: 60}`.
    Node& marked = Spawn(fmt::format("EdgeIndicator: {{type: {}, showDistance: 60}}", type),
                         {.parent = &level(), .position = boulderAt() + offset});
    // The marker joins the list before the arrows are made, so that the count below includes it.
    markers.push_back(&marked);
    Node& edges = *UIController::instance()->screenInGame()->node().Find("Content/HUD/Edges");
    // `Initialize` adds arrows without removing earlier ones. With two markers a call adds three:
    // one for each marker and one for something the level itself marks.
    const size_t before = edges.children().size();
    edges.RequireComponent<EdgeIndicatorInitializer>().Initialize();
    // Every marked object gets a new arrow; ours is the last.
    EXPECT_EQ(edges.children().size(), before + markers.size() + 1);
    return edges.children().back()->RequireComponent<EdgeScreenUI>();
  }

  std::vector<Ref<Node>> markers = {};
};

TEST_F(EdgeAndMapTest, AnArrowPointsAheadWithinItsDistanceAndGoesForGoodOnceItsTargetIsSeen) {
  EdgeScreenUI& far = ArrowTo({70, 0});
  RunFrames(2);
  EXPECT_EQ(far.transform().localScale().x, 0) << "beyond its show distance";

  EdgeScreenUI& near = ArrowTo({40, 0});
  RunFrames(2);
  EXPECT_TRUE(near.node().activeSelf());
  EXPECT_FLOAT_EQ(near.transform().localScale().x, 1);
  EXPECT_EQ(near.node().Find("Distance")->RequireComponent<Label>().text(),
            "40" + SVLocalization::GetTranslation("DISTANCE_UNIT"));

  // The boulder's position is read again for each move, since it may have rolled on during the
  // frames before.
  markers.back()->transform().SetPosition(boulderAt() + Vec2(3, 0));
  RunFrames(2);
  EXPECT_FALSE(near.node().activeSelf()) << "its target came into view";
  markers.back()->transform().SetPosition(boulderAt() + Vec2(40, 0));
  RunFrames(2);
  EXPECT_FALSE(near.node().activeSelf()) << "an arrow never returns";
}

TEST_F(EdgeAndMapTest, AnArrowJustInsideItsShowDistanceIsFourFifthsItsSize) {
  // The scale is 0.8 at the limit and reaches full size by 10 m inside it; coming closer makes the
  // arrow no bigger.
  EXPECT_FLOAT_EQ(EdgeScreenUI::ScaleAt(60, 60), 0.8f);
  EXPECT_FLOAT_EQ(EdgeScreenUI::ScaleAt(50, 60), 1);
  EXPECT_FLOAT_EQ(EdgeScreenUI::ScaleAt(10, 60), 1);
}

TEST_F(EdgeAndMapTest, TheMapLineDrawsTheCourseAndColoursWhatTheAvalancheCovered) {
  LevelManager& manager = *LevelController::instance()->currentLevelManager;
  std::vector<Ref<Node>> points;
  for (const Vec2& at : {Vec2(0, 0), Vec2(10, -5), Vec2(30, -5)}) points.push_back(&Spawn("{}", {.position = at}));
  // The short course must be in place before `Initialize`, which works out its line from it. It
  // spans x 0 to 30 and y -5 to 0.
  manager.mapInfo = MapInfo(points);
  manager.mapColor = Color(0, 1, 0, 1);
  Node& map = Spawn(
      "{position: [1000, 1000], Camera: {enabled: false, size: 5},"
      " MapLineDrawer: {_camera: ^, _lineRenderer: ^Line, _viewportMin: [0, 0], _viewportMax: [1, 1],"
      " _startPoint: ^Start, _flagPoint: ^Flag, _playerPosition: ^Player, _doomwallPosition: ^Wall,"
      " _doomwallColor: \"#ff0000\"},"
      " children: {Line: {LineRenderer: {}}, Start: {}, Flag: {}, Player: {}, Wall: {}}}");
  MapLineDrawer& drawer = map.RequireComponent<MapLineDrawer>();
  drawer.Initialize();
  ASSERT_TRUE(drawer.isInitialized);

  // These are the corners of the course's bounds, not points on it: least x with least y, and
  // greatest x with greatest y.
  const Vec2 low = drawer.WorldToLinePoint({0, -5}), high = drawer.WorldToLinePoint({30, 0});
  EXPECT_LT(low.x, high.x);
  EXPECT_LT(low.y, high.y);
  EXPECT_EQ(drawer.WorldToLinePoint({90, 40}), high) << "beyond the course it sticks to the border";
  EXPECT_EQ(map.Find("Start")->transform().position(), drawer.WorldToLinePoint({0, 0}));
  ASSERT_EQ(drawer.checkpoints.size(), manager.checkpoints.size());
  EXPECT_EQ(drawer.checkpoints.front()->transform().position(), Vec2(MapLineDrawer::OFF_THE_MAP))
      << "level 1's checkpoints lie past this short course";
  // x 10 is the course's middle point, so it lies on neither stretch and is sent off the map.
  EXPECT_EQ(drawer.WorldToOnLinePoint(10), Vec2(MapLineDrawer::OFF_THE_MAP)) << "only strictly between points";

  drawer._doomwall = &Spawn("{}", {.position = Vec2(20, 0)});
  Boulder::Instance()->rigid2d().SetPosition({5, 0});
  RunFrames();
  const Gradient& ahead = map.Find("Line")->RequireComponent<LineRenderer>().gradient();
  ASSERT_EQ(ahead.keys.size(), 2u) << "the avalanche is past the boulder: its colour, then black";
  EXPECT_EQ(ahead.keys[0].color.WithAlpha(1), Color(1, 0, 0, 1));
  // The first stretch is about 11.18 long and the second 20. The avalanche at x 20 is 10 into the
  // second, so its key stands at 21.18 / 31.18, about 0.68.
  EXPECT_NEAR(ahead.keys[0].time, (Distance({0, 0}, {10, -5}) + 10) / (Distance({0, 0}, {10, -5}) + 20), 1e-4);
  EXPECT_FLOAT_EQ(ahead.keys[0].color.a, MapLineDrawer::LINE_ALPHA);

  // Now the avalanche is behind the boulder, which leaves a stretch between them that gets the
  // level's own colour, green here, and with it a third key.
  drawer._doomwall->transform().SetPosition({2, 0});
  Boulder::Instance()->rigid2d().SetPosition({25, -3});
  RunFrames();
  const Gradient& behind = map.Find("Line")->RequireComponent<LineRenderer>().gradient();
  ASSERT_EQ(behind.keys.size(), 3u);
  EXPECT_EQ(behind.keys[1].color.WithAlpha(1), Color(0, 1, 0, 1)) << "the travelled stretch";
}

}  // namespace
}  // namespace sv
