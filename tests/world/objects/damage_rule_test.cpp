/*
 * Checks the damage rule as plain arithmetic, with no scene: each level that the weapon's tier
 * lacks takes off 30 percent.
 */
#include <gtest/gtest.h>

#include "world/objects/boulder_destroyable.h"

namespace sv {
namespace {

TEST(DamageRuleTest, AWeaponBelowTheLevelLosesThirtyPercentPerLevel) {
  struct Case {
    int level;
    int tier;
    float expected;
  };
  // Level 5 with tier 3 lacks two levels, so 100 becomes 70 and then 49.
  for (const Case& c : {Case{7, 7, 100}, Case{7, 9, 100}, Case{5, 3, 49}, Case{10, 1, 4.035361f}, Case{2, 0, 49},
                        Case{1, -1, 49}, Case{0, 1, 100}}) {
    EXPECT_NEAR(DamageRule::Apply(100, c.tier, c.level), c.expected, 1e-4) << c.level << " " << c.tier;
  }
}

TEST(DamageRuleTest, TheReductionIsTakenStepByStepInSinglePrecision) {
  float expected = 9999999;
  // Each step rounds to float, so a single power of 0.7 could miss this exact comparison.
  for (int step = 0; step < 3; ++step) expected += expected * -0.3f;
  EXPECT_EQ(DamageRule::Apply(9999999, 1, 4), expected);
}

}  // namespace
}  // namespace sv
