#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "garage/model/inventory.h"
#include "weapons/kinds/melee/phase_saber_controller.h"
#include "weapons/kinds/melee/phase_sabers_weapon.h"
#include "weapons/kinds/mounted_weapon_fixture.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

class PhaseSabersTest : public MountedWeaponFixture {
 protected:
  PhaseSabersTest() : sabers(dynamic_cast<PhaseSabersWeapon&>(Mount(WeaponType::PhaseSabers))) {}

  static std::vector<PhaseSaberController*> Sets() {
    std::vector<PhaseSaberController*> sets;
    for (Node* child : boulder().noRotateParent->children()) {
      if (auto* set = child->GetComponent<PhaseSaberController>()) sets.push_back(set);
    }
    return sets;
  }

  /// Presses the throttle for a few steps and lets it go again.
  void PressAndRelease() {
    Hold(1);
    RunFrames(3);
    Hold(0);
    RunFrames(2);
  }

  PhaseSabersWeapon& sabers;
};

// Held from the start nothing is drawn; each release draws a set, each press puts it away, and it cuts on for half a
// second after its "finish" has ended.
TEST_F(PhaseSabersTest, EachReleaseDrawsASetThatTheNextPressPutsAway) {
  Hold(1);
  RunSeconds(0.5);
  EXPECT_TRUE(Sets().empty());
  EXPECT_FALSE(sabers.active);

  Hold(0);
  RunFrames(2);
  ASSERT_EQ(Sets().size(), 1u);
  EXPECT_TRUE(sabers.active);
  Ref<PhaseSaberController> first = *Sets().front();
  EXPECT_TRUE(first->node().GetComponent<AudioSource>()->enabled());

  // Pressed, it finishes; released at once, a second set comes while the first still lingers.
  PressAndRelease();
  EXPECT_TRUE(sabers.active);
  EXPECT_EQ(Sets().size(), 2u);
  RunSeconds(0.4);
  EXPECT_TRUE(first);
  RunSeconds(0.4);
  EXPECT_FALSE(first);
  EXPECT_EQ(Sets().size(), 1u);
  // Worked by the throttle they cost nothing.
  EXPECT_EQ(sabers.chargesLeft, sabers.maxCharges());
  EXPECT_LE(sabers.cooldownTimeLeft, 0);
}

// One second of 50 steps deals six times the row's damage, to each limb and block inside by itself.
TEST_F(PhaseSabersTest, ASecondInsideTakesSixTimesTheDamage) {
  Hold(1);
  RunFrames(2);
  Hold(0);
  RunFrames(2);
  PhaseSaberController& set = *Sets().front();
  Zombie& zombie = PlaceZombie(-40);
  Destructible& block =
      Spawn("{from: World/Blocks/Metal/Square}", {.position = Vec2(40, 0.5f)}).RequireComponent<Destructible>();
  RunFrames(1);
  zombie.hp = block.hp = 1000;
  Collider& head = *zombie.node().Find("z_head")->GetComponent<Collider>();
  Collider& side = block.node().RequireComponent<Collider>();
  const WeaponUpgradeLevel& row = sabers.weaponUpgrade();
  for (int step = 0; step < 50; ++step) {
    set.OnInside(head);
    set.OnInside(side);
  }
  EXPECT_NEAR(1000 - zombie.hp, 6 * row.damage, 0.01f);
  EXPECT_NEAR(1000 - block.hp, 6 * row.destructibleDamage * 1.5f, 0.01f);
}

// The button draws a set for a charge, beside the one drawn at the release.
TEST_F(PhaseSabersTest, TheButtonDrawsASetForACharge) {
  PressAndRelease();
  ASSERT_TRUE(sabers.canFire());
  sabers.Fire();
  EXPECT_EQ(Sets().size(), 2u);
  EXPECT_EQ(sabers.chargesLeft, 0);
  EXPECT_FALSE(sabers.canFire());
  RunSeconds(1);
  EXPECT_EQ(Sets().size(), 2u);
}

// Unequipped, nothing it drew is left cutting.
TEST_F(PhaseSabersTest, UnequippingLeavesNoBladesBehind) {
  Hold(1);
  RunFrames(2);
  Hold(0);
  RunFrames(2);
  sabers.Fire();
  ASSERT_EQ(Sets().size(), 2u);
  Inventory::activeInventory().equippedWeapons().at(2)->UnequipWeapon(true);
  boulder().weapons().UpdateWeapons();
  RunFrames(2);
  EXPECT_TRUE(Sets().empty());
}

}  // namespace
}  // namespace sv
