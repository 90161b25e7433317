/*
 * Checks two helpers shared by mounted weapons: a part that turns towards the way of travel, and a
 * sound player that ignores being switched on too soon after it appears. The first reads the
 * boulder's hill normal and slam state, which the test sets by hand.
 */
#include "weapons/mount/shared_weapon_effects.h"
#include "world/boulder/boulder_fixture.h"

namespace sv {
namespace {

using SharedWeaponEffectsTest = BoulderFixture;

TEST_F(SharedWeaponEffectsTest, APartFacesTheWayOfTravelWithinItsRange) {
  auto& part = Spawn("RotateToForward: {useBoulderSurfaceDirection: true}").RequireComponent<RotateToForward>();
  boulder().lastHillNormal = {0, 1};
  struct Case {
    float min;
    float max;
    float expected;
  };
  // On flat ground the way along it is -90 degrees, read as 270; a range from 0 to 360 is read as 0 to 0.
  for (const Case& c : {Case{180, 359, 270}, Case{0, 90, -90}, Case{0, 360, -90}, Case{200, 300, 270}}) {
    part.minRotation = c.min;
    part.maxRotation = c.max;
    EXPECT_NEAR(part.GetForwardAngle(), c.expected, 0.5) << c.min << " " << c.max;
  }
  part.minRotation = 180;
  part.maxRotation = 359;
  part.RotateImmediate();
  EXPECT_NEAR(DeltaAngle(part.transform().rotation(), 270), 0, 0.5);

  motor().isSlamming = true;
  EXPECT_EQ(part.GetForwardAngle(), 180);
}

TEST_F(SharedWeaponEffectsTest, AWeaponSoundWaitsASecondAndPlaysOnceASwitchOn) {
  auto& player = Spawn("WeaponSoundPlayer: {soundName: [gunshot]}").RequireComponent<WeaponSoundPlayer>();
  RunSeconds(0.5);
  // Half a second is too early and is refused; the next call comes at 0.5 + 0.6 = 1.1 seconds and
  // is accepted.
  player.SetActivated(true);
  EXPECT_FALSE(player.currentState);
  RunSeconds(0.6);
  player.SetActivated(true);
  EXPECT_TRUE(player.currentState);
  player.SetActivated(false);
  EXPECT_FALSE(player.currentState);
}

}  // namespace
}  // namespace sv
