/*
 * Checks the numeric helpers at their edges: rounding and saturation, angles, curves, random
 * ranges and the names of enumerators. The tests are independent of each other and need no engine
 * running.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

#include "engine/base/curve.h"
#include "engine/base/enum_names.h"
#include "engine/base/random.h"

namespace sv {

enum class Distant { Below = -1, Near = 3, Far = 1000 };
// A specialization must be declared before its first use with Distant, so it stands ahead of the
// tests.
template <>
constexpr int FAR_ENUMERATOR<Distant> = 1000;

namespace {

TEST(Math, RoundsHalvesToEvenAndSaturates) {
  const std::pair<double, int> cases[] = {{0.5, 0},          {1.5, 2},           {2.5, 2}, {-2.5, -2},
                                          {1e20, INT32_MAX}, {-1e20, INT32_MIN}, {NAN, 0}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
  EXPECT_EQ(SaturatingAdd(INT32_MAX, 5), INT32_MAX);
  EXPECT_EQ(Normalized(Vec2(0)), Vec2(0));
  // The short way from 350 to 10 leads through 360, so the result is +20 and not -340.
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Math, CurvesPassThroughTheirKeysAndHoldOutsideThem) {
  for (const bool isSmooth : {false, true}) {
    const Curve curve{{{0, 1}, {1, 3}, {3, 4}}, isSmooth};
    EXPECT_EQ(curve.Evaluate(-1), 1);
    EXPECT_EQ(curve.Evaluate(NAN), 1);
    EXPECT_EQ(curve.Evaluate(1), 3);
    // The straight line gives 3.5 here. The tolerance accepts 3.4 to 3.8, which leaves room for
    // the smooth curve to bulge.
    EXPECT_NEAR(curve.Evaluate(2), 3.6f, 0.2f);
    EXPECT_EQ(curve.Evaluate(9), 4);
  }
}

TEST(Math, AWholeNumberRangeExcludesItsEndAndReachesAllElse) {
  RandomStream stream(7);
  int counts[4] = {};
  // Draws of -1, 0 and 1 land in slots 0 to 2, about 1000 each. Slot 3 is there to catch the
  // excluded 2.
  for (int i = 0; i < 3000; ++i) ++counts[stream.Range(-1, 2) + 1];
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(counts[i], 1000, 120);
  EXPECT_EQ(counts[3], 0);
  // An empty range returns its start.
  EXPECT_EQ(stream.Range(5, 5), 5);
}

TEST(EnumNames, FindsEveryEnumeratorAndNothingElse) {
  EXPECT_EQ(Enumerators<Distant>().size(), 3u);
  EXPECT_EQ(EnumName(Distant::Below), "Below");
  EXPECT_EQ(EnumFromName<Distant>("Far"), Distant::Far);
  // 4 lies between the lowest and highest enumerator but belongs to none, so its name is empty.
  EXPECT_EQ(EnumName(static_cast<Distant>(4)), "");
}

}  // namespace
}  // namespace sv
