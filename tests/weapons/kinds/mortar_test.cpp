#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "garage/model/inventory.h"
#include "weapons/kinds/launchers/mortar_controller.h"
#include "weapons/kinds/launchers/mortar_weapon.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/boulder_weapon_slot.h"
#include "world/boulder/boulder_fixture.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

TEST(MortarScaleTest, ShellsGrowWithTheBlastWithinOneToThreeTimes) {
  const struct {
    float range, scale;
  } cases[] = {{0.5f, 1}, {1.5f, 1}, {3, 1}, {6, 2}, {9, 3}, {12, 3}};
  for (const auto& [range, scale] : cases) EXPECT_FLOAT_EQ(MortarWeapon::ShellScale(range), scale) << range;
}

/// The boulder at rest with the mortar in its third slot.
class MortarTest : public BoulderFixture {
 protected:
  MortarTest() {
    auto weapon = Inventory::activeInventory().AddToInventory(
        std::make_shared<Weapon>(static_cast<int>(WeaponType::Mortar), 1, Weapon::NO_SLOT, true));
    weapon->EquipWeapon(2, true);
    RunFrames(2);
    mortar = dynamic_cast<MortarWeapon*>(boulder().weapons().slots().at(2)->baseWeapon());
  }

  static int Shells() { return static_cast<int>(Scenes::FindAll<MortarController>().size()); }

  MortarWeapon* mortar = nullptr;
};

TEST_F(MortarTest, ReleasingTheThrottleLobsASalvoOncePerCountdown) {
  ASSERT_TRUE(mortar);
  EXPECT_EQ(mortar->maxCharges(), 1);
  Hold(1);
  RunSeconds(0.2);
  EXPECT_EQ(Shells(), 0);
  Hold(0);
  RunFrames(2);
  EXPECT_EQ(Shells(), mortar->weaponUpgrade().count);
  EXPECT_GT(mortar->cooldownTimeLeft, 0);
  EXPECT_FALSE(mortar->canFire());

  // Let go again while it counts down, or tapped, it fires nothing.
  RunSeconds(3);
  const int landed = Shells();
  Hold(1);
  RunSeconds(0.2);
  Hold(0);
  RunFrames(2);
  mortar->Fire();
  RunFrames(2);
  EXPECT_EQ(Shells(), landed);
}

// A shell that lands on a block bursts once: the block takes the row's blast damage, whatever its material and tier.
TEST_F(MortarTest, AShellBurstsOnceWhereItLands) {
  Destructible& block =
      Spawn("{from: World/Blocks/Metal/Square}", {.position = Vec2(8, 0.5f)}).RequireComponent<Destructible>();
  block.hp = 1e5f;
  RunFrames(2);
  Node& shell = Spawn("{from: Weapons/MortarShell}", {.position = Vec2(8, 2.5f)});
  auto& controller = shell.RequireComponent<MortarController>();
  controller.SetSource(*mortar);
  // Launched on its first frame; stopped, it drops straight onto the block.
  RunFrames();
  EXPECT_GT(Length(controller.movementVelocity), 0);
  shell.RequireComponent<Body>().SetVelocity(Vec2(0));
  const float before = block.hp;
  // Unequipped in flight, the shell still bursts with what it was fired with.
  Inventory::activeInventory().equippedWeapons().at(2)->UnequipWeapon(true);
  RunSeconds(1.5);
  EXPECT_EQ(Shells(), 0);
  EXPECT_NEAR(before - block.hp, 45, 45 * 0.1f);
}

// The last look whose level it has reached: olive from 1, steel from 31, gold from 71.
TEST_F(MortarTest, AShellTakesTheLookOfItsWeaponsLevel) {
  const struct {
    int level;
    const char* sprite;
  } cases[] = {{1, "weapons/parts/mortar_shell_1"},
               {30, "weapons/parts/mortar_shell_1"},
               {40, "weapons/parts/mortar_shell_2"},
               {90, "weapons/parts/mortar_shell_3"}};
  for (const auto& [level, sprite] : cases) {
    auto weapon = std::make_shared<Weapon>(static_cast<int>(WeaponType::Mortar), level, Weapon::NO_SLOT, false);
    mortar->SetWeapon(weapon);
    Node& shell = Spawn("{from: Weapons/MortarShell}", {.position = Vec2(-20, 30)});
    shell.RequireComponent<MortarController>().SetSource(*mortar);
    RunFrames(2);
    EXPECT_EQ(shell.RequireComponent<SpriteRenderer>().sprite().name(), sprite) << level;
    Destroy(shell);
  }
}

}  // namespace
}  // namespace sv
