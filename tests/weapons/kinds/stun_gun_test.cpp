/*
 * Follows the stun gun's bolt from its search for a target to the damage of each hop. The fixture
 * mounts the gun and spawns zombies and crates at chosen distances; the tests then fire, wait out
 * the hops, which come one delay apart, and compare hp with the row's numbers. The gun's targets
 * list ties the hops together: FindNearestTarget adds what it finds and passes over what is
 * already there, so the order of searches decides who is struck.
 */
#include "weapons/kinds/guns/stun_gun.h"

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "garage/model/inventory.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/boulder_weapon_slot.h"
#include "world/boulder/boulder_fixture.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

// The factor is 1 - (index + 1) / repeats: the first of 4 hops gives 1 - 1/4 = 0.75, and the last
// hop of any chain comes to 0.
TEST(StunGunHopTest, EachHopHitsLessAndTheLastDealsNothing) {
  const struct {
    int index, repeats;
    float factor;
  } cases[] = {{0, 3, 2.0f / 3}, {1, 3, 1.0f / 3}, {2, 3, 0}, {0, 1, 0}, {0, 4, 0.75f}};
  for (const auto& [index, repeats, factor] : cases) {
    EXPECT_FLOAT_EQ(StunGun::HopFactor(index, repeats), factor) << index << " of " << repeats;
  }
}

/// The boulder at rest with the stun gun in its third slot.
class StunGunTest : public BoulderFixture {
 protected:
  StunGunTest() {
    auto weapon = Inventory::activeInventory().AddToInventory(
        std::make_shared<Weapon>(static_cast<int>(WeaponType::StunGun), 1, Weapon::NO_SLOT, true));
    weapon->EquipWeapon(2, true);
    RunFrames(2);
    gun = dynamic_cast<StunGun*>(boulder().weapons().slots().at(2)->baseWeapon());
  }

  Zombie& SpawnZombie(float x) {
    Node& parent = Spawn("{from: World/Zombies/Shambler}", {.position = Vec2(x, 0.66f)});
    return *parent.GetComponentInChildren<Zombie>();
  }
  Destructible& SpawnCrate(float x) {
    return *Spawn("{from: World/Blocks/Crate}", {.position = Vec2(x, 0.5f)}).GetComponentInChildren<Destructible>();
  }
  const WeaponUpgradeLevel& row() const { return gun->weaponUpgrade(); }

  StunGun* gun = nullptr;
};

TEST_F(StunGunTest, AReleaseWithNothingInReachSpendsNothing) {
  ASSERT_TRUE(gun);
  EXPECT_EQ(gun->maxCharges(), 1);
  // The first search reaches further than a hop, by INITIAL_RANGE_MULTIPLIER, so the zombie stands
  // 4 beyond that longer reach.
  SpawnZombie(row().range * StunGun::INITIAL_RANGE_MULTIPLIER + 4);
  RunFrames(2);
  Hold(1);
  RunFrames(2);
  Hold(0);
  RunFrames(2);
  EXPECT_EQ(gun->chargesLeft, 1);
  EXPECT_LE(gun->cooldownTimeLeft, 0);
}

TEST_F(StunGunTest, TheBoltHopsToTheNearestUnstruckWithWeakerHitsAndSpendsOneCharge) {
  ASSERT_TRUE(gun);
  ASSERT_EQ(row().count, 3);
  Zombie& first = SpawnZombie(2);
  Zombie& second = SpawnZombie(3.5f);
  Destructible& crate = SpawnCrate(5);
  // Measured from the crate at 5, where the third hop ends, this zombie is 3 beyond the range of a
  // hop.
  Zombie& far = SpawnZombie(5 + row().range + 3);
  RunFrames(2);
  // One starting hp serves all three zombies, since they are spawned from the same prefab.
  const float hp = first.hp, crateHp = crate.hp;
  gun->Fire();
  EXPECT_EQ(gun->chargesLeft, 0);
  EXPECT_FLOAT_EQ(gun->cooldownTimeLeft, gun->cooldownDuration());
  // Damage lands over time, so the wait covers a delay for each hop and a little more.
  RunSeconds(row().delay * row().count + 0.3f);
  // First the nearest zombie, then the next, then the crate; the last is out of reach of the crate.
  const float step = 1.0f / row().count;
  EXPECT_NEAR(hp - first.hp, row().damage * (1 - step), 0.01f);
  EXPECT_NEAR(hp - second.hp, row().damage * (1 - 2 * step), 0.01f);
  // With a count of 3 the step is 1/3, so the crate as third target is struck but loses nothing;
  // the targets list is what proves the bolt got there.
  EXPECT_NEAR(crateHp - crate.hp, row().destructibleDamage * (1 - 3 * step), 0.01f);
  EXPECT_EQ(gun->targets.at(2).get(), &crate);
  EXPECT_FLOAT_EQ(far.hp, hp);
  EXPECT_EQ(gun->targets.size(), 4u);  // the search that found nothing in reach still remembered the far one

  // Let go while it counts down, or tapped: nothing.
  const float now = first.hp;
  gun->Fire();
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(first.hp, now);
}

TEST_F(StunGunTest, ATargetDestroyedWithItsSegmentCountsAsDeadAndTheChainGoesOn) {
  ASSERT_TRUE(gun);
  Zombie& first = SpawnZombie(2);
  Zombie& second = SpawnZombie(4);
  RunFrames(2);
  const float hp = second.hp;
  gun->Fire();
  // Destroys the zombie's whole spawned parent after the shot has been fired but before the chain
  // has run its course.
  Destroy(*first.node().parent());
  RunSeconds(row().delay * row().count + 0.3f);
  // The lost zombie still uses up the first hop, so the second takes 1 - 2/3 = 1/3 of the damage,
  // not 2/3.
  EXPECT_NEAR(hp - second.hp, row().damage * (1 - 2.0f / row().count), 0.01f);
}

TEST_F(StunGunTest, AZombieWinsATieWithABlock) {
  ASSERT_TRUE(gun);
  Zombie& zombie = SpawnZombie(3);
  RunFrames(2);
  const Vec2 at = zombie.transform().position();
  Destructible& crate = SpawnCrate(0);
  // Moves the crate by the gap between its body and the zombie, because BodyPosition need not
  // match the node's own position. Both are then equally far from the search point.
  crate.node().transform().SetPosition(crate.node().transform().position() + (at - crate.BodyPosition()));
  RunFrames(1);
  gun->targets.clear();
  // Each call remembers its find, so the same search gives the zombie, then the crate, then null
  // once both are taken.
  EXPECT_EQ(gun->FindNearestTarget(at + Vec2(0, 2)), &zombie);
  EXPECT_EQ(gun->FindNearestTarget(at + Vec2(0, 2)), &crate);
  EXPECT_EQ(gun->FindNearestTarget(at + Vec2(0, 2)), nullptr);
}

}  // namespace
}  // namespace sv
