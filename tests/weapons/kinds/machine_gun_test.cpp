#include <gtest/gtest.h>

#include "garage/model/inventory.h"
#include "weapons/kinds/guns/machine_gun_particles.h"
#include "weapons/kinds/guns/machine_gun_weapon.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/boulder_weapon_slot.h"
#include "world/boulder/boulder_fixture.h"
#include "world/enemies/zombie.h"
#include "world/objects/boulder_destroyable.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

/// The boulder at rest with the gun in its third slot, facing right along the ground.
class MachineGunTest : public BoulderFixture {
 protected:
  MachineGunTest() {
    auto weapon = Inventory::activeInventory().AddToInventory(
        std::make_shared<Weapon>(static_cast<int>(WeaponType::MachineGun), 1, Weapon::NO_SLOT, true));
    weapon->EquipWeapon(2, true);
    RunFrames(2);
    gun = dynamic_cast<MachineGunWeapon*>(boulder().weapons().slots().at(2)->baseWeapon());
  }

  MachineGunWeapon* gun = nullptr;
};

// Every ray of a volley that meets a target deals a full hit: a zombie takes the row's damage by the tier rule, a block
// the damage of its material.
TEST_F(MachineGunTest, EachRayOfAVolleyHitsTheFirstThingOnItsLine) {
  ASSERT_TRUE(gun);
  ASSERT_TRUE(gun->particles());
  Destructible& block =
      Spawn("{from: World/Blocks/Stone/Square}", {.position = Vec2(4, 0.5f)}).RequireComponent<Destructible>();
  block.hp = 1e5f;
  Zombie& zombie = *Spawn("{from: World/Zombies/Brute}", {.position = Vec2(3, 0.74f)}).GetComponentInChildren<Zombie>();
  zombie.hp = 1e5f;
  // The gun comes round to face the way ahead.
  RunSeconds(1);
  gun->angle = 0;
  gun->shotsPerFire = 4;
  const double blockBefore = block.hp, zombieBefore = zombie.hp;
  gun->FireBullets();
  const WeaponUpgradeLevel& row = gun->weaponUpgrade();
  // The zombie stands in front, so the block behind it is out of reach.
  EXPECT_NEAR(zombieBefore - zombie.hp, 4 * DamageRule::Apply(row.damage, row.tierNumber), 1e-2);
  EXPECT_DOUBLE_EQ(block.hp, blockBefore);
}

TEST_F(MachineGunTest, ItShootsOnlyWhileTheThrottleIsHeldAndTheBoulderLives) {
  Destructible& block =
      Spawn("{from: World/Blocks/Metal/Square}", {.position = Vec2(6, 0.5f)}).RequireComponent<Destructible>();
  block.hp = 1e5f;
  RunFrames(2);
  float before = block.hp;
  // The button fires nothing.
  gun->Fire();
  RunSeconds(0.5);
  EXPECT_FALSE(gun->active);
  EXPECT_EQ(block.hp, before);

  Hold(1);
  RunSeconds(0.5);
  EXPECT_TRUE(gun->active);
  const float perVolley = gun->shotsPerFire * gun->GetDestructibleDamage(block);
  const float volleys = (before - block.hp) / perVolley;
  // 0.2 s apart: two or three in half a second.
  EXPECT_GE(volleys, 1.9f);
  EXPECT_LE(volleys, 3.1f);

  boulder().dead = true;
  RunFrames();
  EXPECT_FALSE(gun->active);
  before = block.hp;
  RunSeconds(0.5);
  EXPECT_EQ(block.hp, before);
}

// Unequipped, the gun leaves the boulder with its weapon.
TEST_F(MachineGunTest, UnequippingItTakesTheGunOff) {
  ASSERT_TRUE(boulder().noRotateParent->GetComponentInChildren<MachineGunParticles>());
  Inventory::activeInventory().equippedWeapons().at(2)->UnequipWeapon(true);
  RunFrames(2);
  EXPECT_FALSE(boulder().noRotateParent->GetComponentInChildren<MachineGunParticles>(Include::Inactive));
}

}  // namespace
}  // namespace sv
