#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "garage/model/inventory.h"
#include "weapons/kinds/guns/shotgun_damage_cone.h"
#include "weapons/kinds/guns/shotgun_weapon.h"
#include "weapons/kinds/mounted_weapon_fixture.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

class ShotgunTest : public MountedWeaponFixture {
 protected:
  ShotgunWeapon& MountAt(int level) {
    auto weapon = Inventory::activeInventory().AddToInventory(
        std::make_shared<Weapon>(static_cast<int>(WeaponType::Shotgun), level, Weapon::NO_SLOT, true));
    weapon->EquipWeapon(2, true);
    RunFrames(2);
    return dynamic_cast<ShotgunWeapon&>(*boulder().weapons().slots().at(2)->baseWeapon());
  }

  static ShotgunDamageCone& cone() { return *boulder().weapons().GetSubWeapon<ShotgunDamageCone>(); }
  static float size() { return cone().transform().localScale().x; }

  static size_t Shells() {
    return std::ranges::count_if(Scenes::FindAll<ParticleSystem>(),
                                 [](const ParticleSystem* shell) { return shell->node().name() == "ShotgunShell"; });
  }
};

// The first step ejects a shell; a release fires a blast that grows to its full size and drops to nothing; a release
// during the countdown does nothing; the end of the countdown ejects the next shell.
TEST_F(ShotgunTest, AReleaseFiresABlastAndTheReloadEjectsAShell) {
  ShotgunWeapon& gun = MountAt(1);
  EXPECT_EQ(gun.maxCharges(), 1);
  EXPECT_TRUE(gun.reloaded);
  EXPECT_EQ(Shells(), 1u);
  EXPECT_FLOAT_EQ(size(), 0);

  Hold(1);
  RunFrames(3);
  Hold(0);
  RunFrames(2);
  EXPECT_GT(size(), 0);
  EXPECT_TRUE(cone().isFiring);
  EXPECT_FALSE(gun.reloaded);
  EXPECT_GT(gun.cooldownTimeLeft, 0);
  RunSeconds(0.4);
  EXPECT_FALSE(cone().isFiring);
  EXPECT_FLOAT_EQ(size(), 0);

  Hold(1);
  RunFrames(3);
  Hold(0);
  RunFrames(2);
  EXPECT_FALSE(cone().isFiring);

  RunSeconds(1.5);
  EXPECT_EQ(Shells(), 0u);
  EXPECT_FALSE(gun.reloaded);
  for (int frame = 0; frame < 600 && !gun.reloaded; ++frame) RunFrames(1);
  EXPECT_TRUE(gun.reloaded);
  EXPECT_LE(gun.cooldownTimeLeft, 0);
  EXPECT_EQ(Shells(), 1u);
}

// The last look whose level gate the weapon has reached is the one that plays.
TEST_F(ShotgunTest, TheBlastLooksAsTheLevelAllows) {
  const std::pair<int, const char*> cases[] = {{1, "Buckshot"}, {30, "Buckshot"}, {31, "DragonsBreath"}, {75, "Arc"}};
  for (const auto& [level, look] : cases) {
    MountAt(level);
    cone().Fire();
    ASSERT_TRUE(cone().particles) << level;
    EXPECT_EQ(cone().particles->node().name(), look) << level;
    RunSeconds(0.5);
  }
}

// The growing cone hits each zombie once, by its torso, and each block by its material; a dead zombie is passed by.
TEST_F(ShotgunTest, TheConeHitsEachZombieOnceAndBlocksByMaterial) {
  ShotgunWeapon& gun = MountAt(1);
  const WeaponUpgradeLevel& row = gun.weaponUpgrade();
  Zombie& zombie = PlaceZombie(-40);
  Destructible& crate =
      Spawn("{from: World/Blocks/Crate}", {.position = Vec2(40, 0.5f)}).RequireComponent<Destructible>();
  RunFrames(1);
  zombie.hp = crate.hp = 1e5f;
  for (Collider* limb : zombie.node().GetComponentsInChildren<Collider>()) cone().OnEntered(*limb);
  cone().OnEntered(crate.node().RequireComponent<Collider>());
  EXPECT_FLOAT_EQ(1e5f - zombie.hp, row.damage);
  EXPECT_FLOAT_EQ(1e5f - crate.hp, row.destructibleDamage * 1.5f);
}

// Unequipped, the cone goes with the gun.
TEST_F(ShotgunTest, UnequippingTakesTheConeAway) {
  MountAt(1);
  Inventory::activeInventory().equippedWeapons().at(2)->UnequipWeapon(true);
  boulder().weapons().UpdateWeapons();
  RunFrames(2);
  EXPECT_FALSE(boulder().weapons().GetSubWeapon<ShotgunDamageCone>());
}

}  // namespace
}  // namespace sv
