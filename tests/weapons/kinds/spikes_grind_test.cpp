/*
 * Fires level 1 spikes by hand beside a stone block and compares the hp it loses in half a second
 * with SpikesController::DAMAGE_RATE times the damage of one hit.
 */
#include "garage/model/inventory.h"
#include "weapons/kinds/melee/spikes_controller.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/base_weapon.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/boulder_weapon_slot.h"
#include "world/boulder/boulder_fixture.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

using SpikesGrindTest = BoulderFixture;

// A block that the ring reaches and the boulder does not touch loses twelve hits a second.
TEST_F(SpikesGrindTest, ABlockInsideTheRingLosesTwelveHitsASecond) {
  auto spikes = Inventory::activeInventory().AddToInventory(
      std::make_shared<Weapon>(static_cast<int>(WeaponType::Spikes), 1, Weapon::NO_SLOT, true));
  spikes->EquipWeapon(2, true);
  RunFrames();
  BaseWeapon& weapon = *boulder().weapons().slots().at(2)->baseWeapon();
  weapon.Fire();
  Destructible& block =
      Spawn("{from: World/Blocks/Stone/Square}", {.position = Vec2(1.85f, 0.5f)}).RequireComponent<Destructible>();
  RunFrames(2);
  // The baseline is read after the block has had two frames in the scene, so only the timed half
  // second counts.
  const float before = block.hp;
  RunSeconds(0.5);
  const float lost = before - block.hp;
  EXPECT_NEAR(lost, 0.5f * SpikesController::DAMAGE_RATE * weapon.GetDestructibleDamage(block), 2) << before;
  // A damage per hit close to zero would also pass the tolerance above; this floor rules that out.
  EXPECT_GT(lost, 10);
  EXPECT_FALSE(block.IsDead());
}

}  // namespace
}  // namespace sv
