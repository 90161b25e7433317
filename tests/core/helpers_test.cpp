/*
 * Pins the edge cases of small helpers for number text, angles, weeks, line intersections, timers
 * and JSON records. The tests don't depend on each other. They call the helpers directly with
 * values near a boundary, such as a rounding tie, the turn from 360 to 0 or a number too large for
 * its type.
 */
#include "core/helpers/dates.h"
#include "core/helpers/line_intersections_helper.h"
#include "core/helpers/math_helpers.h"
#include "core/helpers/matha.h"
#include "core/helpers/number_format.h"
#include "core/helpers/ticker.h"
#include "core/json.h"
#include "gamedata/json_node_extensions.h"
#include "support/engine_test.h"

namespace sv {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, StatsAreFormatted) {
  using enum NumberFormat;
  // Ties go to the even digit, so 12.5 gives 12 but 37.5 gives 38. A small negative number loses
  // its minus sign when it rounds to zero.
  const std::tuple<NumberFormat, float, std::string> cases[] = {
      {Percentage, 0.125f, "12%"},   {Percentage, 0.375f, "38%"},         {Int, 2.5f, "2"},
      {Multiplier, 1.005f, "1.01x"}, {PreciseMultiplier, 1.5f, "1.500x"}, {Raw, -0.001f, "0.00"}};
  for (const auto& [format, value, text] : cases) EXPECT_EQ(FormatValue(format, value), text);
  EXPECT_TRUE(FormatValue(Rate, 0.5f).starts_with("2.0/"));
  // A rate is shown as the reciprocal, 1 / 0.5 = 2.0. Zero has none and is shown as 0.0.
  EXPECT_TRUE(FormatValue(Rate, 0.0f).starts_with("0.0/"));

  std::string ordinals;
  // The last two digits decide before the last one does: 112 takes "th" although it ends in 2.
  for (const int number : {0, 1, 2, 3, 4, 11, 13, 21, 112}) ordinals += ToOrdinalSuffixString(number) + " ";
  EXPECT_EQ(ordinals, "0 1st 2nd 3rd 4th 11th 13th 21st 112th ");
}

TEST_F(HelpersTest, AnglesAndRangesWrap) {
  EXPECT_TRUE(Matha::IsBetween(-10, 340, 360));
  EXPECT_FALSE(Matha::IsBetween(180, 350, 20));
  // 300 is clamped as a plain number, to 90, although 0 is nearer to it around the circle.
  EXPECT_EQ(Matha::ClampAngle(300, 0, 90), 90);
  EXPECT_EQ(Matha::ConvertToCenteredAngle(180), -180);
  // In a float, -1e-10 + 360 rounds to 360 itself, which would fall outside the half-open range.
  for (const float angle : {1e30f, -1e30f, -1e-10f}) EXPECT_LT(Matha::ConvertToPositiveAngle(angle), 360);
  EXPECT_TRUE(Matha::IsAngleIntersect(5, 10, 300, 40));
  EXPECT_FALSE(Matha::IsAngleIntersect(300, 40, 50, 60));
  EXPECT_EQ(Wrap(-10, 0, 360), 350);
  // An empty range gives its bound, with no remainder by zero.
  EXPECT_EQ(Wrap(7, 3, 3), 3);

  constexpr int64_t MONDAY = 1736121600;
  EXPECT_EQ(StartOfWeek(MONDAY + 5, DayOfWeek::Monday), MONDAY);
  EXPECT_EQ(StartOfWeek(MONDAY - 1, DayOfWeek::Monday), MONDAY - 7 * 86400);
}

TEST_F(HelpersTest, ARayFindsTheEdgeOfAViewFarDownTheHill) {
  // Far from the origin a float keeps fewer digits after the point, so a hit on an edge is easier
  // to miss there.
  for (const Vec2& center : {Vec2(0), Vec2(4321.7f, -6.01f)}) {
    const std::array corners{center + Vec2(-13, -6), center + Vec2(-13, 6), center + Vec2(13, 6),
                             center + Vec2(13, -6)};
    for (float angle = 0; angle < 360; angle += 7) {
      EXPECT_TRUE(LineIntersectionsHelper::ComputeSideIntersectionOffset(center, Direction(angle), corners)) << angle;
    }
  }
  // Segments that overlap on one line have no single crossing point, while a shared end does count
  // as one.
  EXPECT_FALSE(LineIntersectionsHelper::ComputeIntersectionLineSegments({0, 0}, {2, 0}, {1, 0}, {3, 0}));
  EXPECT_EQ(LineIntersectionsHelper::ComputeIntersectionLineSegments({0, 0}, {2, 2}, {2, 2}, {3, 0}), Vec2(2, 2));
}

TEST_F(HelpersTest, ATickerCallsBackOnceInItsLife) {
  int calls = 0;
  Ticker ticker(2, [&] { ++calls; });
  EXPECT_EQ(ticker.Tick(1.5f), 1.5f);
  // The time is capped at the interval: 1.5 + 1.5 gives 2, not 3.
  EXPECT_EQ(ticker.Tick(1.5f), 2);
  ticker.Reset();
  ticker.Tick(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(HelpersTest, RecordsAreReadTolerantly) {
  EXPECT_FALSE(ParseObject("[1]", "TOP"));
  EXPECT_TRUE(Logged("TOP is damaged"));
  const Json record = *ParseObject(R"({"level": "12", "huge": 1e40, "name": 3, "items": {}})", "RECORD");
  // 1e40 fits neither type: the int saturates, while the float comes back empty.
  EXPECT_EQ(Member<int>(record, "huge"), INT_MAX);
  EXPECT_FALSE(Member<float>(record, "huge"));
  EXPECT_FALSE(Member<std::string>(record, "name"));
  EXPECT_FALSE(Member<int>(record["name"], "inner"));
  EXPECT_TRUE(ListMember(record, "items").is_array());
  // The keys are tried in order: "l" is missing, and the text "12" under "level" is read as a
  // number.
  EXPECT_EQ(JSONNodeExtensions::GetInt(record, 5, {"l", "level"}), 12);
  EXPECT_EQ(JSONNodeExtensions::GetInt(record, 5, {"t"}), 5);
  EXPECT_THROW(JSONNodeExtensions::GetNode(record, {"t"}), std::out_of_range);
}

}  // namespace
}  // namespace sv
