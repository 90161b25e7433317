/*
 * Launches the game, hands out weapons, opens slots and changes machines, then checks where each
 * weapon ends up. Give adds a weapon to the active inventory and can equip it, and Layout spells
 * out the slots of the machine in use, with "-" for an empty one. A locked slot holds Cargo, so
 * weapons are equipped only into slots that the machine or an earlier unlock has freed. Relaunches
 * check that the saved record lays out the same way again.
 */
#include "garage/model/inventory_slot.h"
#include "garage/model/inventory_test.h"
#include "run/level_controller.h"
#include "run/levels/simple_level_set.h"

namespace sv {
namespace {

using InventoryEquippingTest = InventoryTest;

TEST_F(InventoryEquippingTest, EachUnlockOpensOneSlotAndNoWeaponIsDropped) {
  LaunchGame();
  Give(Lance, 1, 2);
  Give(Spikes, 1, 3);
  EXPECT_EQ(Layout(), "Cargo Cargo Lance Spikes");

  WeaponController::UnlockSingleAdBoulderSlot();
  EXPECT_EQ(Layout(), "- Cargo Lance Spikes");
  Give(Laser, 1, 0);

  // The second unlock also brings the five-slot machine into use. Its three locked slots less two
  // unlocks leave one Cargo, at slot 2, so Lance and Spikes move from slots 2 and 3 to 3 and 4.
  WeaponController::UnlockSingleAdBoulderSlot();
  EXPECT_EQ(Layout(), "Laser - Cargo Lance Spikes");
  Give(Slam, 1, 1);

  WeaponController::UnlockSingleAdBoulderSlot();
  Give(Dash, 1, 2);
  const std::string full = "Laser Slam Dash Lance Spikes";
  EXPECT_EQ(Layout(), full);

  // After both calls the five-slot machine is still the one in use and its weapons have not moved;
  // its saved level has gone from 1 to 2.
  inventory().machines()[0]->Equip(true, true);
  inventory().machines()[1]->Upgrade();
  EXPECT_EQ(Layout(), full);
  EXPECT_EQ(Saved("machines"), R"([{"i":"Machine-4slot-Standard","s":[],"l":1,"e":false},)"
                               R"({"i":"Machine-5slot-Standard","s":[],"l":2,"e":true}])");
  RelaunchGame();
  EXPECT_EQ(Layout(), full);
}

TEST_F(InventoryEquippingTest, AChangeOfMachineKeepsTheOrderAndUnequipsWhatDoesNotFit) {
  LaunchGame();
  inventory()
      .AddToInventory(std::make_shared<Machine>(Inventory::MACHINE_4SLOT_EVENT_ID, std::vector<Machine::LockSlot>(), 1,
                                                false, true))
      ->Equip(true, true);
  Give(Lance, 1, 0);
  Give(Spikes, 1, 2);
  const auto last = Give(Laser, 1, 3);
  // Three Cargo leave only slots 3 and 4. Lance and Spikes, from slots 0 and 2, take them in that
  // order, and Laser, from slot 3, finds no room.
  inventory().machines()[1]->Equip(true, true);
  EXPECT_EQ(Layout(), "Cargo Cargo Cargo Lance Spikes");
  EXPECT_FALSE(last->isEquipped());
}

// Two unlocks make the five-slot machine due although the record has the four-slot one equipped.
// Its locks at 1 and 2 leave 0 as the first free slot and 3 as the next, where the weapons saved
// in slots 2 and 3 land.
TEST_F(InventoryEquippingTest, ALoadThatFindsThe5SlotMachineDueMovesTheSavedWeaponsOverAndDropsNone) {
  // Level 1 grants Spikes again at the load, which lays the slots out before any machine is taken up.
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2]"},
              {"COMPLETED_LEVELS", "[1]"},
              {"UNLOCK_AD_BOULDER_SLOT", 2},
              {"INVENTORY", R"({"items":[{"i":9,"l":1,"s":1},{"i":0,"l":11,"s":2},{"i":8,"l":11,"s":3}],
                        "machines":[{"i":"Machine-4slot-Standard","s":[{"i":1}],"l":1,"e":true},
                                    {"i":"Machine-5slot-Standard","s":[{"i":1},{"i":2}],"l":1,"e":false}]})"}});
  EXPECT_EQ(inventory().equippedMachine()->id(), Inventory::MACHINE_5SLOT_ID);
  EXPECT_EQ(Layout(), "Spikes Cargo Cargo FlameThrower -");

  // The five-slot machine is already in use, so this unlock only turns the Cargo at slot 1 into an
  // empty slot and nothing shifts.
  WeaponController::UnlockSingleAdBoulderSlot();
  EXPECT_EQ(Layout(), "Spikes - Cargo FlameThrower -");
  RelaunchGame();
  EXPECT_EQ(Layout(), "Spikes - Cargo FlameThrower -");
}

// Slot 7 does not exist on a four-slot machine, and two items claim slot 1. One of those two gets
// it, and the other two weapons count as unequipped. Slot 0 shows Cargo from the machine's lock,
// though the record lists no such item.
TEST_F(InventoryEquippingTest, AWeaponBeyondTheLastSlotHidesNoOther) {
  LaunchGame({{"INVENTORY", R"({"items":[{"i":1,"l":1,"s":7},{"i":6,"l":1,"s":1},{"i":11,"l":1,"s":1}],
                                "machines":[{"i":"Machine-4slot-Standard","s":[{"i":0}],"l":1,"e":true}]})"}});
  EXPECT_EQ(Layout(), "Cargo Lance - -");
  EXPECT_EQ(inventory().GetUnequippedWeapons().size(), 2u);
}

TEST_F(InventoryEquippingTest, ARelaunchGrantsPassedCheckpointsAgainAndLeavesTheirWeaponsInTheirSlots) {
  // With one unlock stored before any record exists, the Cargo that is left sits at slot 0,
  // whereas an unlock during play leaves it at slot 1.
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2]"}, {"COMPLETED_LEVELS", "[1]"}, {"UNLOCK_AD_BOULDER_SLOT", 1}});
  std::vector<int> earned;
  for (const CheckpointReward& reward : LevelController::instance()->mainLevelSet().GetLevel(1).GetRewards()) {
    for (const WeaponReward& weapon : reward.weaponRewards) earned.push_back(weapon.weaponIndex);
  }
  ASSERT_FALSE(earned.empty());
  for (const int index : earned) EXPECT_GT(inventory().GetMaxWeaponUpgradeLevel(index), 0) << index;

  const auto type = static_cast<WeaponType>(earned[0]);
  inventory().GetAnyWeaponOfType(type)->EquipWeapon(3, true);
  RelaunchGame();
  EXPECT_EQ(Layout(), "Cargo - - " + WeaponTypeName(type));
  EXPECT_TRUE(inventory().HasNewOwnedWeapons());

  // Within the same launch a second load must not bring back a weapon that was removed, so the
  // grant cannot depend on loading alone.
  inventory().RemoveAllFromInventory(type, true);
  Inventory::LoadMainInventory();
  EXPECT_FALSE(inventory().OwnsWeaponOfType(type, false)) << "only a launch's first load grants them";
}

TEST_F(InventoryEquippingTest, AGrantedWeaponSparesTheLanceInTheFirstLevels) {
  LaunchGame();
  Give(Lance, 2, 2);
  EXPECT_EQ(inventory().GetPreferredEquippableSlot(), 3);
  Give(Spikes, 5, 3);
  // Slot 3 is still preferred although it now holds the stronger weapon, level 5 against 2: the
  // Lance is passed over this early in the game.
  EXPECT_EQ(inventory().GetPreferredEquippableSlot(), 3);
  EXPECT_EQ(inventory().GetNumEquippedWeapons(), 2);
  // The two Cargo count towards power, at level 1 each, but not towards the number of weapons: 9
  // levels at 9 power make 81.
  EXPECT_EQ(inventory().GetTotalPowerOfEquippedWeapons(), (1 + 1 + 2 + 5) * 9);
  EXPECT_EQ(inventory().GetStrongestEquippedWeapon(std::array{Spikes})->type(), Lance);

  // With three levels completed the Lance loses its protection, and the weaker weapon's slot, 2,
  // is the one to replace.
  Prefs::SetString("UNLOCKED_LEVELS", "[1,2,3,4]");
  Prefs::SetString("COMPLETED_LEVELS", "[1,2,3]");
  LoadGameplayScene();
  EXPECT_EQ(inventory().GetPreferredEquippableSlot(), 2);
}

// The Laser comes before the Mortar though it was given later, and both grants of Laser share one
// card.
TEST_F(InventoryEquippingTest, CardsAreInOrderOfKindWithoutCargo) {
  LaunchGame();
  Give(Mortar);
  Give(Laser, 3);
  EXPECT_EQ(Give(Laser, 12), inventory().GetAnyWeaponOfType(Laser));
  ASSERT_EQ(inventory().slots().size(), 2u);
  EXPECT_EQ(inventory().slots()[0]->GetWeaponInfoTitle(), "LASER");
  // The Laser of level 12 goes to 13, and the card must then be found under the new level.
  inventory().slots()[0]->UpgradeAll();
  EXPECT_EQ(inventory().GetInventorySlot(static_cast<int>(Laser), 13), inventory().slots()[0]);
}

}  // namespace
}  // namespace sv
