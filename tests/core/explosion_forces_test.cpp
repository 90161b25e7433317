/*
 * Checks how the push of AddExplosionForce depends on the distance from the blast.
 */
#include "core/helpers/explosion_forces.h"

#include "engine/physics/body.h"
#include "support/engine_test.h"

namespace sv {
namespace {

using ExplosionForcesTest = EngineTest;

TEST_F(ExplosionForcesTest, ABlastPushesWithinItsRadiusAndPullsBeyond) {
  // The body is 2 away, and the speeds follow 1 - 2 / radius: 0.5 at radius 4 and -1 at radius 1.
  // Radius 0 gives no push.
  for (const auto& [radius, speed] : {std::pair(4.0f, 1.0f), {1.0f, -2.0f}, {0.0f, 0.0f}}) {
    Body& body = Spawn("{position: [2, 0], Body: {mass: 1}}").RequireComponent<Body>();
    AddExplosionForce(body, 100, {0, 0}, radius);
    RunFrames(3);
    EXPECT_NEAR(body.velocity().x, speed, 0.01f) << radius;
  }
}

}  // namespace
}  // namespace sv
