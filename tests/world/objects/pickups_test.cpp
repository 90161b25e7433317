#include "core/save/save_controller.h"
#include "garage/model/inventory_test.h"
#include "world/objects/weapon_equip_trigger.h"

namespace sv {
namespace {

/// A weapon pickup from the content, in the gameplay scene with a fresh inventory: "Cargo Cargo - -".
class WeaponPickupTest : public InventoryTest {
 protected:
  WeaponEquipTrigger& Pickup(std::string_view kind) {
    Node& node = Spawn(fmt::format("{{from: World/Pickups/WeaponPickup{}}}", kind), {.position = Vec2(0, -2000)});
    RunFrames(1);
    return node.RequireComponent<WeaponEquipTrigger>();
  }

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
  const auto owned = Give(MachineGun, 4);
  Pickup("MachineGun").TryEquipWeapon();
  EXPECT_EQ(Layout(), "Cargo Cargo MachineGun -");
  EXPECT_TRUE(owned->isEquipped());
  EXPECT_EQ(Owned(MachineGun), 1);
  EXPECT_EQ(owned->level(), 4);

  SaveController::DeleteKey("WEAPON_TRIGGER_MACHINEGUN");
  Pickup("MachineGun").TryEquipWeapon();
  EXPECT_EQ(Layout(), "Cargo Cargo MachineGun -");
}

TEST_F(WeaponPickupTest, WithEverySlotFullItDisplacesAWeaponThatStaysOwned) {
  LaunchGame();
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
