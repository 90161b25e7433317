/*
 * Checks the spikes' scale as a pure function of level and row count, with no scene.
 */
#include <gtest/gtest.h>

#include "weapons/kinds/melee/spikes_controller.h"

namespace sv {
namespace {

TEST(SpikesTest, TheSpikesGrowWithTheLevel) {
  const Vec2 smallest(1, 2), largest(4, 8);
  const struct {
    int level, rows;
    Vec2 scale;
  } cases[] = {{1, 10, {1, 2}}, {4, 10, {2, 4}}, {10, 10, {4, 8}}, {12, 10, {4, 8}}, {1, 1, {1, 2}}, {5, 1, {1, 2}}};
  for (const auto& [level, rows, scale] : cases) {
    const Vec2 seen = SpikesController::SpikeScale(smallest, largest, level, rows);
    EXPECT_NEAR(seen.x, scale.x, 1e-5) << level << " of " << rows;
    EXPECT_NEAR(seen.y, scale.y, 1e-5) << level << " of " << rows;
  }
}

}  // namespace
}  // namespace sv
