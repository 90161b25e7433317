#include "weapons/kinds/melee/lance.h"

#include <gtest/gtest.h>

#include "engine/physics/joints/distance_joint.h"
#include "engine/render/sprite_renderer.h"
#include "garage/model/inventory.h"
#include "weapons/kinds/melee/lance_controller.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/boulder_weapon_slot.h"
#include "world/boulder/boulder_fixture.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

/// The boulder at rest with the lance in its third slot; at rest the lance points right, along the ground.
class LanceTest : public BoulderFixture {
 protected:
  LanceTest() {
    auto weapon = Inventory::activeInventory().AddToInventory(
        std::make_shared<Weapon>(static_cast<int>(WeaponType::Lance), 1, Weapon::NO_SLOT, true));
    weapon->EquipWeapon(2, true);
    RunFrames();
    lance = dynamic_cast<Lance*>(boulder().weapons().slots().at(2)->baseWeapon());
  }

  LanceController& controller() const { return *lance->lance(); }
  float length() const { return controller().transform().localScale().y; }

  Zombie& SpawnZombie(float x) {
    Node& parent = Spawn("{from: World/Zombies/Shambler}", {.position = Vec2(x, 0.66f)});
    return *parent.GetComponentInChildren<Zombie>();
  }

  Lance* lance = nullptr;
};

TEST_F(LanceTest, TheThrottleDrawsItInAndItsReleaseThrustsItOut) {
  ASSERT_TRUE(lance);
  ASSERT_TRUE(lance->lance());
  EXPECT_FALSE(controller().isExtended());
  const float shortest = length();
  // Held from the start, it stays in.
  Hold(1);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(length(), shortest);
  EXPECT_FALSE(lance->active);
  Hold(0);
  RunSeconds(0.3);
  EXPECT_TRUE(controller().isExtended());
  EXPECT_TRUE(lance->active);
  EXPECT_FLOAT_EQ(length(), 1);
  Hold(1);
  RunSeconds(0.3);
  EXPECT_FALSE(controller().isExtended());
  EXPECT_FLOAT_EQ(length(), shortest);

  // The button thrusts it out, and spends nothing.
  const int charges = lance->chargesLeft;
  lance->Fire();
  RunSeconds(0.3);
  EXPECT_TRUE(controller().isExtended());
  EXPECT_EQ(lance->chargesLeft, charges);
  EXPECT_LE(lance->cooldownTimeLeft, 0);
}

TEST_F(LanceTest, ASkeweredZombieIsHeldAndDrainedUntilTheLanceGoesIn) {
  Zombie& zombie = SpawnZombie(2.3f);
  RunSeconds(0.2);
  const float before = zombie.hp;
  lance->Fire();
  RunSeconds(0.25);
  ASSERT_EQ(controller().attachedZombies().size(), 1u);
  EXPECT_TRUE(zombie.connected);
  EXPECT_TRUE(zombie.node().GetComponent<DistanceJoint>());
  EXPECT_LT(zombie.hp, before);

  Hold(1);
  RunFrames(2);
  EXPECT_TRUE(controller().attachedZombies().empty());
  EXPECT_FALSE(zombie.connected);
  RunFrames();
  EXPECT_FALSE(zombie.node().GetComponent<DistanceJoint>());
}

// One that has just let go of something refuses to connect: it still bleeds, but gets no joint that would stay.
TEST_F(LanceTest, AZombieThatRefusesToConnectGetsNoJoint) {
  Zombie& zombie = SpawnZombie(2.3f);
  RunSeconds(0.2);
  zombie.cantConnectTime = 5;
  const float before = zombie.hp;
  lance->Fire();
  RunSeconds(0.25);
  EXPECT_TRUE(controller().attachedZombies().empty());
  EXPECT_FALSE(zombie.connected);
  EXPECT_FALSE(zombie.node().GetComponent<DistanceJoint>());
  EXPECT_LT(zombie.hp, before);
}

// Unequipped, the lance goes, and whatever it held lets go with it.
TEST_F(LanceTest, UnequippingItFreesWhatItHolds) {
  Zombie& zombie = SpawnZombie(2.3f);
  RunSeconds(0.2);
  lance->Fire();
  RunSeconds(0.25);
  ASSERT_TRUE(zombie.connected);
  Inventory::activeInventory().equippedWeapons().at(2)->UnequipWeapon(true);
  boulder().weapons().UpdateWeapons();
  RunFrames(2);
  EXPECT_FALSE(boulder().weapons().GetSubWeapon<LanceController>());
  EXPECT_FALSE(zombie.connected);
  EXPECT_FALSE(zombie.node().GetComponent<DistanceJoint>());
}

// Nothing in the game spins the lance; bound to an event, it turns twice, then draws in and says so.
TEST_F(LanceTest, ASpinAttackTurnsTheLanceAndEndsRetracted) {
  lance->Fire();
  RunSeconds(0.3);
  auto completed = std::make_shared<int>(0);
  controller().EventSpinAttackComplete.Subscribe(&boulder(), [completed] { ++*completed; });
  controller().SpinAttack();
  EXPECT_TRUE(controller().isSpinning());
  RunSeconds(0.3);
  EXPECT_TRUE(controller().isSpinning());
  EXPECT_EQ(*completed, 0);
  RunSeconds(0.6);
  EXPECT_FALSE(controller().isSpinning());
  EXPECT_FALSE(controller().isExtended());
  EXPECT_EQ(*completed, 1);
  RunSeconds(0.5);
  EXPECT_EQ(*completed, 1);
}

// While a cannon holds the boulder the lance is hidden.
TEST_F(LanceTest, ACannonHidesTheLance) {
  const auto* sprite = controller().node().GetComponentInChildren<SpriteRenderer>();
  ASSERT_TRUE(sprite);
  boulder().SetHeldByCannon(true);
  EXPECT_FALSE(sprite->enabled());
  boulder().SetHeldByCannon(false);
  EXPECT_TRUE(sprite->enabled());
}

// A block pushed along by the lance is struck on contact, then at most once a tenth of a second, not on every step.
TEST_F(LanceTest, ABlockAgainstItIsStruckAtMostTenTimesASecond) {
  Destructible& block =
      Spawn("{from: World/Blocks/Stone/Square}", {.position = Vec2(2.2f, 0.5f)}).RequireComponent<Destructible>();
  block.hp = 1e5f;
  RunSeconds(0.3);
  lance->Fire();
  RunSeconds(0.05);
  const float hit = lance->GetDestructibleDamage(block);
  const float start = block.hp;
  RunSeconds(1);
  const float strikes = (start - block.hp) / hit;
  EXPECT_GE(strikes, 1);
  EXPECT_LE(strikes, 11);
}

}  // namespace
}  // namespace sv
