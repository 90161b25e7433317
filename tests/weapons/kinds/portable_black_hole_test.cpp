#include <gtest/gtest.h>

#include "garage/model/inventory.h"
#include "weapons/kinds/launchers/portable_black_hole_controller.h"
#include "weapons/kinds/launchers/portable_black_hole_weapon.h"
#include "weapons/kinds/mounted_weapon_fixture.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/boulder/boulder_zombie_handler.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

/// The boulder at rest with the black hole in its third slot.
class PortableBlackHoleTest : public MountedWeaponFixture {
 protected:
  PortableBlackHoleTest() : launcher(dynamic_cast<PortableBlackHoleWeapon&>(Mount(WeaponType::PortableBlackHole))) {}

  /// A hole at `at`, as if just thrown; its throw is replaced by `velocity`.
  PortableBlackHoleController& Throw(Vec2 at, float primeTime, Vec2 velocity = Vec2(0)) {
    auto& hole =
        Spawn(fmt::format("{{from: Weapons/BlackHole, PortableBlackHoleController: {{primeTime: {}}}}}", primeTime),
              {.position = at})
            .RequireComponent<PortableBlackHoleController>();
    hole.SetLauncher(launcher);
    hole.node().RequireComponent<Body>().SetVelocity(velocity);
    return hole;
  }
  static Node& Eye(PortableBlackHoleController& hole) {
    return *hole.node().GetComponentInChildren<PortableBlackHoleEye>(Include::Inactive)->node().parent();
  }

  PortableBlackHoleWeapon& launcher;
};

// While it primes, only the hill opens it: a zombie that it meets first is passed by, and its core is shut. Once
// primed, the same zombie opens it.
TEST_F(PortableBlackHoleTest, OnlyTheHillOpensAPrimingHoleAndOnlyAnOpenOneKills) {
  const struct {
    float primeTime;
    bool opens;
  } cases[] = {{5, false}, {0, true}};
  for (const auto& [primeTime, opens] : cases) {
    Zombie& zombie = PlaceZombie(30);
    RunFrames(2);
    // It flies level at the zombie, and through it unless it opens.
    auto& hole = Throw(zombie.transform().position() + Vec2(-3, 0.3f), primeTime, {6, 0});
    hole.node().RequireComponent<Body>().SetGravityScale(0);
    RunSeconds(1);
    EXPECT_EQ(hole.state == PortableBlackHoleController::State::Active, opens) << primeTime;
    EXPECT_EQ(Eye(hole).activeInHierarchy(), opens) << primeTime;
    EXPECT_EQ(zombie.IsDead(), opens) << primeTime;
    Destroy(hole.node());
    Destroy(*zombie.node().parent());
  }
}

// Open on the hill beside the boulder, it tears a clinging zombie off, pulls it and a crate into its core, and both
// are destroyed. It hangs where it opened, grown to the row's range, then closes and is gone.
TEST_F(PortableBlackHoleTest, AnOpenHoleTearsZombiesOffThePullsThemInAndDestroysThem) {
  Zombie& clinging = PlaceZombie(1.6f);
  Destructible& crate =
      Spawn("{from: World/Blocks/Crate}", {.position = Vec2(5.5f, 0.5f)}).RequireComponent<Destructible>();
  RunFrames(2);
  ASSERT_TRUE(clinging.SetConnected(true));
  auto& hole = Throw({3.5f, 0.5f}, 0);
  Ref<PortableBlackHoleController> alive = hole;
  RunSeconds(0.1);
  ASSERT_EQ(hole.state, PortableBlackHoleController::State::Active);
  Body& body = hole.node().RequireComponent<Body>();
  const Vec2 opened = body.position();
  const WeaponUpgradeLevel& row = launcher.weaponUpgrade();
  EXPECT_FLOAT_EQ(hole.transform().scale().x, row.range * hole.rangeScaleMultiplier);
  RunSeconds(1.2);
  EXPECT_FALSE(clinging.connected);
  EXPECT_TRUE(clinging.IsDead());
  EXPECT_TRUE(crate.IsDead());
  EXPECT_TRUE(boulder().zombieHandler().connectedZombies.empty());
  EXPECT_EQ(body.position(), opened);
  RunSeconds(row.duration + hole.killTime);
  EXPECT_FALSE(alive);
}

// The countdown starts at the throw but holds for the row's `speed`: the next throw is ready `speed` + `cooldown`
// later. Let go meanwhile, or tapped, it throws nothing.
TEST_F(PortableBlackHoleTest, TheNextThrowComesItsHoldTimeAndCooldownLater) {
  const WeaponUpgradeLevel& row = launcher.weaponUpgrade();
  ASSERT_EQ(launcher.maxCharges(), 1);
  const size_t before = Scenes::FindAll<PortableBlackHoleController>().size();
  Hold(1);
  RunFrames(3);
  Hold(0);
  RunFrames(2);
  EXPECT_EQ(Scenes::FindAll<PortableBlackHoleController>().size(), before + 1);
  EXPECT_FALSE(launcher.canFire());
  RunSeconds(row.speed);
  EXPECT_FLOAT_EQ(launcher.cooldownTimeLeft, row.cooldown);
  launcher.Fire();
  EXPECT_EQ(Scenes::FindAll<PortableBlackHoleController>().size(), before + 1);
  RunSeconds(row.cooldown - 0.2f);
  EXPECT_FALSE(launcher.canFire());
  RunSeconds(0.3f);
  EXPECT_TRUE(launcher.canFire());
}

// Thrown, then unequipped, the hole still opens as far as it was thrown to.
TEST_F(PortableBlackHoleTest, AHoleOutlivesItsLauncherWithTheNumbersItWasThrownWith) {
  const float reach = launcher.weaponUpgrade().range;
  auto& hole = Throw({6, 4}, 0);
  Inventory::activeInventory().equippedWeapons().at(2)->UnequipWeapon(true);
  RunSeconds(1.5);
  ASSERT_EQ(hole.state, PortableBlackHoleController::State::Active);
  EXPECT_FLOAT_EQ(hole.transform().scale().x, reach * hole.rangeScaleMultiplier);
}

}  // namespace
}  // namespace sv
