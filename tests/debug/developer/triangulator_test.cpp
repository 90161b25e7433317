/*
 * Checks the ear-clipping Triangulator and the outlines that TestPolygon makes. Coverage is judged
 * by area: the triangles' unsigned areas must add up to the outline's own, alongside the expected
 * triangle count. The shape test pins the point order and count that the circle case relies on.
 */
#include "debug/developer/triangulator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "debug/developer/test_polygon.h"

namespace sv {
namespace {

// Each triangle counts as positive whatever its winding, so overlaps make the sum too large
// instead of cancelling out. The corners (0, 0), (1, 0), (1, 1) give 1 / 2.
float TriangleArea(const std::vector<Vec2>& points, const std::vector<int>& indices) {
  float area = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec2 a = points[indices[i]], b = points[indices[i + 1]], c = points[indices[i + 2]];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  return area;
}

TEST(TriangulatorTest, ASimpleOutlineIsCoveredExactlyByItsTriangles) {
  // A simple outline of n corners gives n - 2 triangles, as 6 corners give 4 for the L; the closed
  // square's repeated corner adds none.
  const struct {
    const char* name;
    std::vector<Vec2> points;
    size_t triangles;
  } cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2},
      {"square, clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 2},
      {"concave arrow", {{0, 0}, {4, 0}, {4, 3}, {2, 1}, {0, 3}}, 3},
      {"L", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 4},
      {"closed square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 2},
      {"circle", TestPolygon::CirclePoints(1), 27},
  };
  for (const auto& [name, points, triangles] : cases) {
    SCOPED_TRACE(name);
    const std::vector<int> indices = Triangulator(points).Triangulate();
    EXPECT_EQ(indices.size(), 3 * triangles);
    EXPECT_NEAR(TriangleArea(points, indices), std::abs(Triangulator(points).Area()), 1e-4f);
  }
}

TEST(TriangulatorTest, TooFewPointsGiveNothingAndACrossedOutlineStops) {
  EXPECT_TRUE(Triangulator({{0, 0}, {1, 0}}).Triangulate().empty());
  EXPECT_TRUE(Triangulator({}).Triangulate().empty());
  EXPECT_TRUE(Triangulator({{2, 2}, {2, 2}, {2, 2}}).Triangulate().empty());
  // A bow tie: its area sums to 0, so it is walked backwards.
  const std::vector<int> bowTie = Triangulator({{0, 0}, {2, 2}, {2, 0}, {0, 2}}).Triangulate();
  EXPECT_LE(bowTie.size(), 6u);
  // It has one ear; then the clipping is stuck and hands back that ear as it was found, not reversed.
  EXPECT_EQ(bowTie, (std::vector<int>{3, 2, 1}));
}

TEST(TestPolygonShapesTest, ACircleClosesOnItsFirstPointAndABoxStartsTopLeft) {
  const std::vector<Vec2> circle = TestPolygon::CirclePoints(1);
  ASSERT_EQ(circle.size(), 30u);
  EXPECT_NEAR(circle.front().x, 0, 1e-6f);
  EXPECT_NEAR(circle.front().y, 1, 1e-6f);
  EXPECT_NEAR(Distance(circle.back(), circle.front()), 0, 1e-5f);
  EXPECT_NEAR(circle[1].x, std::sin(360.0f / 29 * DEG_TO_RAD), 1e-6f) << "a step of 360 / 29 degrees, clockwise";
  EXPECT_EQ(TestPolygon::CirclePoints(2.5f).size(), 60u);

  // Centre (1, 2) and size (4, 2) span x -1 to 3 and y 1 to 3; from the top left the corners run
  // down first, anticlockwise.
  const std::vector<Vec2> box = TestPolygon::BoxPoints({1, 2}, {4, 2});
  EXPECT_EQ(box, (std::vector<Vec2>{{-1, 3}, {-1, 1}, {3, 1}, {3, 3}}));
}

}  // namespace
}  // namespace sv
