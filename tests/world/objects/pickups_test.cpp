/*
 * Checks what pickups grant and what they refuse to grant twice. Weapon pickups are claimed by
 * calling TryEquipWeapon, and the outcome is read from the slot layout, the owned weapons and the
 * saved key that hides a claimed kind for good. Cargo and booster sacks are entered with the
 * boulder's own collider instead, and a picked sack sets a flag on the level controller that the
 * sack spawners obey. The two groups use separate fixtures, because weapon claims need an
 * inventory and level pickups need a boulder on level ground.
 */
#include "core/save/save_controller.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "garage/model/inventory_test.h"
#include "world/boulder/boulder.h"
#include "world/objects/booster_sack.h"
#include "world/objects/level_cargo_pickup.h"
#include "world/objects/weapon_equip_trigger.h"
#include "world_fixture.h"

namespace sv {
namespace {

/// A weapon pickup from the content, in the gameplay scene with a fresh inventory: "Cargo Cargo - -".
class WeaponPickupTest : public InventoryTest {
 protected:
  WeaponEquipTrigger& Pickup(std::string_view kind) {
    // Placed far below the level so that nothing touches it and the test's own call is what claims
    // it. The frame that follows lets a pickup with a saved key hide itself.
    Node& node = Spawn(fmt::format("{{from: World/Pickups/WeaponPickup{}}}", kind), {.position = Vec2(0, -2000)});
    RunFrames(1);
    return node.RequireComponent<WeaponEquipTrigger>();
  }

  // Counts every weapon of the type in the inventory, equipped or not, so a duplicate shows up as
  // 2.
  static int Owned(WeaponType type) {
    return static_cast<int>(
        std::ranges::count_if(inventory().weapons(), [type](const auto& w) { return w->type() == type; }));
  }
};

TEST_F(WeaponPickupTest, AClaimEquipsTheWeaponInAFreeSlotAndStoresItsKey) {
  LaunchGame();
  WeaponEquipTrigger& pickup = Pickup("Mortar");
  pickup.TryEquipWeapon();
  EXPECT_EQ(Layout(), "Cargo Cargo Mortar -");
  EXPECT_EQ(SaveController::GetInt("WEAPON_TRIGGER_MORTAR"), 1);
  EXPECT_TRUE(inventory().didChangeBoulder);
  // Once a run, and once for good.
  pickup.TryEquipWeapon();
  EXPECT_EQ(Owned(Mortar), 1);
  EXPECT_FALSE(Pickup("Mortar").node().activeSelf());
}

TEST_F(WeaponPickupTest, AKindAlreadyOwnedEquipsTheOwnedWeaponUnlessItIsOn) {
  LaunchGame();
  // Given without a slot, so it is owned at level 4 but not equipped. The claim must put on this
  // very weapon and not add a new one at another level.
  const auto owned = Give(MachineGun, 4);
  Pickup("MachineGun").TryEquipWeapon();
  EXPECT_EQ(Layout(), "Cargo Cargo MachineGun -");
  EXPECT_TRUE(owned->isEquipped());
  EXPECT_EQ(Owned(MachineGun), 1);
  EXPECT_EQ(owned->level(), 4);

  // Without this the saved key would refuse the claim, and the case of a weapon that is already on
  // would not be reached.
  SaveController::DeleteKey("WEAPON_TRIGGER_MACHINEGUN");
  Pickup("MachineGun").TryEquipWeapon();
  EXPECT_EQ(Layout(), "Cargo Cargo MachineGun -");
}

TEST_F(WeaponPickupTest, WithEverySlotFullItDisplacesAWeaponThatStaysOwned) {
  LaunchGame();
  // Slots count from 0, so the lance and the spikes fill the two places after the cargo.
  Give(Lance, 1, 2);
  const auto spikes = Give(Spikes, 1, 3);
  Pickup("Mortar").TryEquipWeapon();
  // Early on, the lance is kept.
  EXPECT_EQ(Layout(), "Cargo Cargo Lance Mortar");
  EXPECT_FALSE(spikes->isEquipped());
  EXPECT_EQ(Owned(Spikes), 1);
}

TEST_F(WeaponPickupTest, AClaimedKeyHidesItAndGrantsNothingAndWithoutSetKeyOnClaimItIsHandedOutAgain) {
  LaunchGame();
  SaveController::SetInt("WEAPON_TRIGGER_LANCE", 1, SaveLocation::LocalAndCloud);
  WeaponEquipTrigger& claimed = Pickup("Lance");
  EXPECT_FALSE(claimed.node().activeSelf());
  // Called directly on the hidden pickup, so the claim itself has to check the key; being inactive
  // does not block a call.
  claimed.TryEquipWeapon();
  EXPECT_EQ(Owned(Lance), 0);

  WeaponEquipTrigger& pickup = Pickup("MachineGun");
  pickup.setKeyOnClaim = false;
  pickup.TryEquipWeapon();
  EXPECT_EQ(Owned(MachineGun), 1);
  EXPECT_FALSE(SaveController::HasKey("WEAPON_TRIGGER_MACHINEGUN"));
}

}  // namespace
}  // namespace sv

namespace sv {
namespace {

/// The real boulder on level ground with a level controller, and pickups from the content far ahead of it.
class LevelPickupTest : public WorldFixture {
 protected:
  // WorldFixture has no boulder, so one is added here along with the cosmetics loader, and two
  // frames let them start.
  LevelPickupTest() {
    Spawn("CosmeticLoader: {pilots: Cosmetics/PilotSkins, particles: Cosmetics/ParticleSkins}");
    Spawn("{from: World/Boulder/Player, position: [0, 1.02]}");
    RunFrames(2);
  }

  static Collider& boulderCollider() { return *Boulder::Instance()->node().GetComponent<CircleCollider>(); }
};

TEST_F(LevelPickupTest, CargoEnteredTwiceCountsOnce) {
  auto& cargo =
      Spawn("{from: World/Pickups/Cargo}", {.position = Vec2(100, 1.6f)}).RequireComponent<LevelCargoPickup>();
  cargo.OnEntered(boulderCollider());
  EXPECT_TRUE(cargo.isPickedUp);
  EXPECT_FALSE(cargo.spriteRenderer->node().activeSelf());
  // Switched back on as a probe: if the second entry did anything, it would hide the sprite again.
  cargo.spriteRenderer->node().SetActive(true);
  cargo.OnEntered(boulderCollider());
  EXPECT_TRUE(cargo.spriteRenderer->node().activeSelf());
}

TEST_F(LevelPickupTest, EachSackSpawnerRollsAloneAndAPickedSackSwitchesTheRestOff) {
  std::vector<BoosterSackSpawner*> spawners;
  for (int i = 0; i < 12; ++i) {
    spawners.push_back(&Spawn("{from: World/Pickups/BoosterSackSpawner}", {.position = Vec2(200.f + 5 * i, 1.4f)})
                            .RequireComponent<BoosterSackSpawner>());
  }
  RunFrames(2);
  // Spawners sharing one roll would show all 12 or none, so a count strictly between the two shows
  // that they roll separately.
  const auto shown = std::ranges::count_if(spawners, [](auto* spawner) { return spawner->show; });
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 12);
  for (auto* spawner : spawners) EXPECT_EQ(spawner->enabled(), spawner->show);

  auto& sack = Spawn("{from: World/Pickups/BoosterSack}", {.position = Vec2(50, 1.4f)}).RequireComponent<BoosterSack>();
  sack.OnEntered(boulderCollider());
  EXPECT_TRUE(levels().isBoosterPickedUp);
  EXPECT_FALSE(sack.node().activeSelf());
  RunFrames(1);
  for (auto* spawner : spawners) EXPECT_FALSE(spawner->enabled());
}

TEST_F(LevelPickupTest, ASpawnerPutsItsSackDownWhenTheBoulderComesNear) {
  auto& spawner = Spawn("{from: World/Pickups/BoosterSackSpawner}", {.position = Vec2(300, 1.4f)})
                      .RequireComponent<BoosterSackSpawner>();
  RunFrames(1);
  // The roll is random and may have switched the spawner off, so the test forces the winning
  // state.
  spawner.show = true;
  spawner.SetEnabled(true);
  RunFrames(1);
  EXPECT_TRUE(spawner.enabled());
  // This is one metre inside the trigger distance: with a checkDistance of 30 the boulder would
  // stand at 271, 29 short of the spawner.
  Boulder::Instance()->rigid2d().SetPosition({300 - spawner.checkDistance + 1, 1.02f});
  RunFrames(2);
  EXPECT_FALSE(spawner.enabled());
  EXPECT_TRUE(Scenes::Find<BoosterSack>());
}

}  // namespace
}  // namespace sv
