/*
 * Mounts a laser on a boulder at rest and checks its damage bonus by distance, what its beam burns
 * and when it holds a target. The fixture's constructor equips the weapon and keeps a pointer to
 * it, through which the tests reach the turret and the range. Targets are spawned by x position
 * along the ground, and frames must run before their effect on the turret is read.
 */
#include <gtest/gtest.h>

#include "engine/render/effects/line_laser.h"
#include "engine/scene/scenes.h"
#include "garage/model/inventory.h"
#include "weapons/kinds/guns/laser_controller.h"
#include "weapons/kinds/guns/laser_weapon.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/boulder_weapon_slot.h"
#include "world/boulder/boulder_fixture.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

/// The boulder at rest with the laser in its third slot, facing right along level ground.
class LaserTest : public BoulderFixture {
 protected:
  LaserTest() {
    auto weapon = Inventory::activeInventory().AddToInventory(
        std::make_shared<Weapon>(static_cast<int>(WeaponType::Laser), 1, Weapon::NO_SLOT, true));
    weapon->EquipWeapon(2, true);
    RunFrames(2);
    // Slot index 2 is the third slot. The cast gives null for a weapon of another kind, so each
    // test asserts the pointer before turret() or range() dereferences it.
    laser = dynamic_cast<LaserWeapon*>(boulder().weapons().slots().at(2)->baseWeapon());
  }

  Zombie& SpawnZombie(float x) {
    Node& parent = Spawn("{from: World/Zombies/Shambler}", {.position = Vec2(x, 0.66f)});
    return *parent.GetComponentInChildren<Zombie>();
  }
  Destructible& SpawnCrate(float x) {
    return *Spawn("{from: World/Blocks/Crate}", {.position = Vec2(x, 0.5f)}).GetComponentInChildren<Destructible>();
  }
  LaserController& turret() const { return *laser->laser(); }
  float range() const { return laser->weaponUpgrade().range; }

  LaserWeapon* laser = nullptr;
};

TEST_F(LaserTest, CloseTargetsTakeMoreOnceInsideHalfRange) {
  ASSERT_TRUE(laser && laser->laser());
  RunFrames(2);
  const Vec2 p = turret().transform().position();
  // Shares are fractions of the range. Below half, the expected values fit 1.5 - share / 2, so 10
  // damage at 0.4 becomes 13; at exactly 0.5 the bonus is already gone.
  const struct {
    float share, multiplier;
  } cases[] = {{0, 1.5f}, {0.4f, 1.3f}, {0.5f, 1}, {0.6f, 1}, {1, 1}, {2, 1}};
  for (const auto& [share, multiplier] : cases) {
    EXPECT_NEAR(turret().Bonus(10, p + Vec2(share * range(), 0)), 10 * multiplier, 1e-3) << share;
  }
}

TEST_F(LaserTest, TheBeamBurnsTheFirstThingOnItsLineAndFollowsTheDistance) {
  ASSERT_TRUE(laser && laser->laser());
  Zombie& zombie = SpawnZombie(6);
  Destructible& crate = SpawnCrate(3);
  RunFrames(2);
  // Read after the beam has had two frames to settle, so only the next half second counts.
  const float hp = zombie.hp, crateHp = crate.hp;
  RunSeconds(0.5f);
  // The crate is nearer, so it is the target, and it stands in the way anyway.
  EXPECT_TRUE(turret().laser()->isOn());
  EXPECT_LT(crate.hp, crateHp);
  EXPECT_FLOAT_EQ(zombie.hp, hp);
}

TEST_F(LaserTest, ItAimsOnlyInsideItsArcAndSwitchedOffItGoesDark) {
  ASSERT_TRUE(laser && laser->laser());
  Zombie& behind = SpawnZombie(-4);
  RunFrames(3);
  // Behind the boulder, outside the arc that faces the way of travel: no target, no beam.
  EXPECT_FALSE(turret().target());
  EXPECT_FALSE(turret().laser()->isOn());
  // The zombie behind stays in the scene, so the turret has to pick the one ahead over it.
  Zombie& ahead = SpawnZombie(4);
  RunFrames(3);
  ASSERT_TRUE(turret().target());
  EXPECT_NEAR(Distance(turret().target()->position(), ahead.transform().position()), 0, 1e-3);
  EXPECT_TRUE(turret().laser()->isOn());
  turret().SetActive(false);
  RunFrames(1);
  EXPECT_FALSE(turret().laser()->isOn());
  EXPECT_FALSE(behind.IsDead());
}

}  // namespace
}  // namespace sv
