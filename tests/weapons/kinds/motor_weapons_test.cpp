#include <gtest/gtest.h>

#include "garage/model/inventory.h"
#include "weapons/kinds/motors/dash_weapon.h"
#include "weapons/kinds/motors/overdrive_weapon.h"
#include "weapons/kinds/motors/slam_weapon.h"
#include "weapons/kinds/mounted_weapon_fixture.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

/// The slam, the dash and the overdrive, which act through the boulder's motor.
class MotorWeaponsTest : public MountedWeaponFixture {
 protected:
  /// High above the ground, at rest.
  void Lift() {
    body().SetPosition({0, 30});
    body().SetVelocity({0, 0});
    RunFrames(2);
    ASSERT_FALSE(boulder().grounded);
  }

  static void Unequip() {
    Inventory::activeInventory().equippedWeapons().at(2)->UnequipWeapon(true);
    boulder().weapons().UpdateWeapons();
  }
};

TEST(PushDirectionTest, AlongTheWayOfTravelOnTheGroundAndStraightAheadInTheAir) {
  EXPECT_EQ(DashWeapon::PushDirection(true, {3, -4}), Vec2(0.6f, -0.8f));
  EXPECT_EQ(DashWeapon::PushDirection(true, {0, 0}), Vec2(0, 0));
  EXPECT_EQ(DashWeapon::PushDirection(false, {-3, 9}), Vec2(1, 0));
}

// A swipe down on the ground does nothing and spends nothing; in the air it slams, once, for a charge.
TEST_F(MotorWeaponsTest, ASwipeDownSlamsOnlyInTheAir) {
  auto& slam = dynamic_cast<SlamWeapon&>(Mount(WeaponType::Slam));
  auto ownSwipes = std::make_shared<int>(0);
  slam.EventSwipeDown.Subscribe(&boulder(), [ownSwipes] { ++*ownSwipes; });
  boulder().input().EventSwipeDown.Raise();
  EXPECT_FALSE(motor().isSlamming);
  EXPECT_EQ(slam.chargesLeft, 1);

  Lift();
  EXPECT_TRUE(slam.canFire());
  boulder().input().EventSwipeDown.Raise();
  EXPECT_TRUE(motor().isSlamming);
  EXPECT_EQ(slam.chargesLeft, 0);
  slam.ForceCooldown();
  EXPECT_FALSE(slam.canFire());
  boulder().input().EventSwipeDown.Raise();
  EXPECT_EQ(slam.chargesLeft, 1);
  // Its own event is there for listeners, and nothing raises it.
  EXPECT_EQ(*ownSwipes, 0);
  slam.EventSwipeDown.Raise();
  EXPECT_EQ(*ownSwipes, 1);

  // Unequipped, it no longer hears the swipes.
  RunSeconds(2);
  Unequip();
  RunFrames(2);
  Lift();
  boulder().input().EventSwipeDown.Raise();
  EXPECT_FALSE(motor().isSlamming);
}

// The landing hurts every zombie and block within the row's range by the row's damages, and nothing further off.
TEST_F(MotorWeaponsTest, ASlamsLandingHurtsWhatLiesWithinItsRange) {
  auto& slam = dynamic_cast<SlamWeapon&>(Mount(WeaponType::Slam));
  const WeaponUpgradeLevel& row = slam.weaponUpgrade();
  Zombie& near = PlaceZombie(row.range - 1);
  Zombie& far = PlaceZombie(row.range + 3);
  Destructible& block = Spawn("{from: World/Blocks/Metal/Square}", {.position = Vec2(1 - row.range, 0.5f)})
                            .RequireComponent<Destructible>();
  RunFrames(1);
  near.hp = far.hp = block.hp = 1e5f;
  body().SetPosition({0, 8});
  body().SetVelocity({0, 0});
  RunFrames(2);
  slam.Fire();
  for (int step = 0; step < 120 && motor().isSlamming; ++step) RunFrames(1);
  RunFrames(3);
  EXPECT_FLOAT_EQ(1e5f - near.hp, row.damage);
  EXPECT_FLOAT_EQ(1e5f - block.hp, row.destructibleDamage);
  EXPECT_FLOAT_EQ(far.hp, 1e5f);
}

// At rest a dash pushes nowhere but spends its charge; in the air it pushes straight ahead.
TEST_F(MotorWeaponsTest, ADashAtRestSpendsItsChargeAndInTheAirPushesAhead) {
  BaseWeapon& dash = Mount(WeaponType::Dash);
  body().SetVelocity({0, 0});
  dash.Fire();
  EXPECT_EQ(dash.chargesLeft, 0);
  EXPECT_FLOAT_EQ(dash.cooldownTimeLeft, dash.cooldownDuration());
  EXPECT_LT(body().speed(), 0.5f);

  Lift();
  body().SetVelocity({-2, 5});
  dash.ForceCooldown();
  dash.Fire();
  const Vec2 gain = dash.weaponUpgrade().force / body().mass() * Vec2(1, 0);
  EXPECT_NEAR(body().velocity().x, -2 + gain.x, 0.01f);
  EXPECT_NEAR(body().velocity().y, 5, 0.01f);
}

// The torque is raised once for the time, however often it is tapped, and its end takes off exactly that.
TEST_F(MotorWeaponsTest, AnOverdriveRaisesTheTorqueOnceAndTakesOffWhatItPutOn) {
  auto& overdrive = dynamic_cast<OverdriveWeapon&>(Mount(WeaponType::Overdrive));
  const float before = motor().torqueIntensityMultiplier;
  const WeaponUpgradeLevel& row = overdrive.weaponUpgrade();
  ASSERT_GT(row.speed, 1);
  overdrive.Fire();
  EXPECT_FLOAT_EQ(motor().torqueIntensityMultiplier, before * row.speed);
  EXPECT_GT(motor().throttle(), 0);
  RunSeconds(row.duration / 2);
  overdrive.ForceCooldown();
  overdrive.Fire();
  EXPECT_FLOAT_EQ(motor().torqueIntensityMultiplier, before * row.speed);
  RunSeconds(row.duration * 0.75f);
  EXPECT_TRUE(overdrive.isWeaponActive());
  RunSeconds(row.duration * 0.5f);
  EXPECT_FALSE(overdrive.isWeaponActive());
  EXPECT_FLOAT_EQ(motor().torqueIntensityMultiplier, before);
  EXPECT_FLOAT_EQ(overdrive.appliedFactor(), 1);
}

// Unequipped in the middle of it, the motor is left as it was.
TEST_F(MotorWeaponsTest, AnOverdriveUnequippedMidwayGivesTheTorqueBack) {
  BaseWeapon& overdrive = Mount(WeaponType::Overdrive);
  const float before = motor().torqueIntensityMultiplier;
  overdrive.Fire();
  RunFrames(2);
  Unequip();
  RunFrames(2);
  EXPECT_FLOAT_EQ(motor().torqueIntensityMultiplier, before);
}

}  // namespace
}  // namespace sv
