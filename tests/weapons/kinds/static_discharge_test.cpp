/*
 * Sets off the static discharge on a real boulder, by a throttle release or a direct Fire, and
 * reads the outcome from the scene. Bursts are counted by name under the boulder's noRotateParent
 * and sparks under each zombie, while the zombie handler tells how many still cling. The fixture
 * equips the weapon and runs frames before it reads the slot, and both tests work through the
 * pointer it keeps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/scenes.h"
#include "garage/model/inventory.h"
#include "weapons/kinds/guns/static_discharge_weapon.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/boulder_weapon_slot.h"
#include "world/boulder/boulder_fixture.h"
#include "world/boulder/boulder_zombie_handler.h"
#include "world/enemies/zombie.h"

namespace sv {
namespace {

/// The boulder at rest with the static discharge in its third slot.
class StaticDischargeTest : public BoulderFixture {
 protected:
  StaticDischargeTest() {
    auto weapon = Inventory::activeInventory().AddToInventory(
        std::make_shared<Weapon>(static_cast<int>(WeaponType::StaticDischarge), 1, Weapon::NO_SLOT, true));
    weapon->EquipWeapon(2, true);
    RunFrames(2);
    // The cast gives null if the slot holds another kind of weapon, so each test asserts on the
    // pointer before using it.
    discharge = dynamic_cast<StaticDischargeWeapon*>(boulder().weapons().slots().at(2)->baseWeapon());
  }

  Zombie& SpawnZombie(float x) {
    Node& parent = Spawn("{from: World/Zombies/Shambler}", {.position = Vec2(x, 0.66f)});
    return *parent.GetComponentInChildren<Zombie>();
  }

  // Looks at direct children only, so a match deeper in the tree is not counted.
  static size_t Named(const Node& parent, std::string_view name) {
    return std::ranges::count_if(parent.children(), [name](const Node* child) { return child->name() == name; });
  }
  static size_t Bursts() { return Named(*boulder().noRotateParent, "StaticDischargeBurst"); }
  static size_t Sparks(const Zombie& zombie) { return Named(zombie.node(), "StaticDischargeSpark"); }
  static size_t Clinging() { return boulder().zombieHandler().connectedZombies.size(); }

  StaticDischargeWeapon* discharge = nullptr;
};

TEST_F(StaticDischargeTest, ReleasingTheThrottleShakesOffEveryClingingZombieWithASparkThatFriesIt) {
  ASSERT_TRUE(discharge);
  EXPECT_EQ(discharge->maxCharges(), 1);
  std::vector<Zombie*> zombies;
  for (int i = 0; i < 5; ++i) zombies.push_back(&SpawnZombie(1.5f + 0.4f * i));
  RunFrames(2);
  for (Zombie* zombie : zombies) ASSERT_TRUE(zombie->SetConnected(true));
  ASSERT_EQ(Clinging(), 5u);
  // The shot comes from letting go, so the throttle has to be held for some frames first.
  Hold(1);
  RunFrames(3);
  Hold(0);
  RunFrames(2);
  EXPECT_EQ(Clinging(), 0u);
  EXPECT_EQ(Bursts(), 1u);
  for (Zombie* zombie : zombies) {
    EXPECT_FALSE(zombie->connected);
    EXPECT_EQ(Sparks(*zombie), 1u);
    EXPECT_TRUE(zombie->IsDead());
  }
  EXPECT_GT(discharge->cooldownTimeLeft, 0);

  // Let go again, or tapped, while it counts down: nothing.
  Hold(1);
  RunFrames(3);
  Hold(0);
  RunFrames(2);
  discharge->Fire();
  // Still the burst of the first release: neither the second release nor the direct Fire added
  // one.
  EXPECT_EQ(Bursts(), 1u);
}

TEST_F(StaticDischargeTest, WithNothingClingingItStillDischargesAndCountsDown) {
  ASSERT_TRUE(discharge);
  discharge->Fire();
  EXPECT_EQ(Bursts(), 1u);
  EXPECT_EQ(discharge->chargesLeft, 0);
  // An empty discharge costs the same as a full one: the charge is gone and the whole cooldown
  // lies ahead.
  EXPECT_FLOAT_EQ(discharge->cooldownTimeLeft, discharge->cooldownDuration());
  // The burst is not left behind.
  RunSeconds(1);
  EXPECT_EQ(Bursts(), 0u);
}

}  // namespace
}  // namespace sv
