#include <gtest/gtest.h>

#include "garage/model/inventory.h"
#include "weapons/kinds/guns/shotgun_damage_cone.h"
#include "weapons/kinds/melee/phase_saber_controller.h"
#include "weapons/kinds/motors/shockwave.h"
#include "weapons/kinds/mounted_weapon_fixture.h"

namespace sv {
namespace {

/// Each of these kinds in the middle of what it does: blades out, a blast growing, a ring on its way, the engine
/// raised, the boulder pushed.
class MeleeLeftoversTest : public MountedWeaponFixture, public testing::WithParamInterface<WeaponType> {
 protected:
  BaseWeapon& MountInAction() {
    BaseWeapon& weapon = Mount(GetParam());
    Hold(1);
    RunFrames(3);
    Hold(0);
    RunFrames(2);
    weapon.ForceCooldown();
    if (weapon.canFire()) weapon.Fire();
    RunFrames(2);
    return weapon;
  }

  /// What a weapon of these kinds leaves on the boulder.
  static size_t Parts() {
    return boulder().node().GetComponentsInChildren<PhaseSaberController>().size() +
           boulder().node().GetComponentsInChildren<Shockwave>().size() +
           (boulder().weapons().GetSubWeapon<ShotgunDamageCone>() ? 1 : 0);
  }
};

// Unequipped, it takes its parts and its torque factor with it; a ring already sent finishes on its own numbers.
TEST_P(MeleeLeftoversTest, UnequippingInMidActionLeavesNothingBehind) {
  const float torque = motor().torqueIntensityMultiplier;
  MountInAction();
  Inventory::activeInventory().equippedWeapons().at(2)->UnequipWeapon(true);
  boulder().weapons().UpdateWeapons();
  RunFrames(2);
  EXPECT_FLOAT_EQ(motor().torqueIntensityMultiplier, torque);
  EXPECT_TRUE(boulder().node().GetComponentsInChildren<PhaseSaberController>().empty());
  EXPECT_FALSE(boulder().weapons().GetSubWeapon<ShotgunDamageCone>());
  RunSeconds(1);
  EXPECT_EQ(Parts(), 0u);
}

// Nor does a scene loaded in the middle of it fault.
TEST_P(MeleeLeftoversTest, ASceneChangeInMidActionIsClean) {
  MountInAction();
  Scenes::Load("Test/Weapons");
  RunSeconds(0.5);
  ASSERT_TRUE(Boulder::Instance());
  EXPECT_FLOAT_EQ(motor().torqueIntensityMultiplier, 1);
}

// Paused, nothing it does moves on: not its parts, not its countdown.
TEST_P(MeleeLeftoversTest, PausingFreezesIt) {
  BaseWeapon& weapon = MountInAction();
  const auto Scales = [] {
    std::vector<Vec2> scales;
    for (const auto* set : boulder().node().GetComponentsInChildren<PhaseSaberController>())
      scales.push_back(set->node().Find("Spin")->transform().localScale());
    for (const auto* ring : boulder().node().GetComponentsInChildren<Shockwave>())
      scales.push_back(ring->transform().localScale());
    if (const auto* cone = boulder().weapons().GetSubWeapon<ShotgunDamageCone>())
      scales.push_back(cone->transform().localScale());
    return scales;
  };
  const std::vector<Vec2> before = Scales();
  const float countdown = weapon.cooldownTimeLeft;
  Time::SetTimeScale(0);
  RunSeconds(1);
  EXPECT_EQ(Scales(), before);
  EXPECT_EQ(weapon.cooldownTimeLeft, countdown);
  Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MeleeLeftoversTest,
                         testing::Values(WeaponType::PhaseSabers, WeaponType::Shockwave, WeaponType::Shotgun,
                                         WeaponType::Slam, WeaponType::Dash, WeaponType::Overdrive));

}  // namespace
}  // namespace sv
