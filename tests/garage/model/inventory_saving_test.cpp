/*
 * Checks how the inventory is written to and read from the INVENTORY preference, including old,
 * damaged and restored records. A test stores a record, launches or reloads the game, and compares
 * Layout, Saved or the raw text with what is expected. Loading does more than parse: it merges
 * duplicates, opens slots that the completed levels have earned, and falls back to defaults where
 * a part cannot be read. The last tests cover what stays apart from the saved main record:
 * snapshots that are only summarised, the event inventory and trial weapons.
 */
#include "core/controllers/state_controller.h"
#include "garage/model/inventory_test.h"
#include "garage/model/machine_stat.h"
#include "garage/model/machine_stat_variable.h"
#include "ui/localization/localization_variable.h"

namespace sv {
namespace {

using InventorySavingTest = InventoryTest;

// Mixes long and short key names, which the loader must both accept. Kinds 12 and 23 are listed
// twice at different levels, so that merging shows, and the four-slot machine has three locked
// slots.
constexpr const char* OLD_RECORD = R"({
  "items": [{"index":9,"starRating":1,"equipSlot":0}, {"index":9,"starRating":1,"equipSlot":1},
            {"index":12,"starRating":3,"equipSlot":-1}, {"index":12,"starRating":15,"equipSlot":2},
            {"i":23,"l":5,"s":-1}, {"i":23,"l":2,"s":3,"t":1000}],
  "machines": [{"id":"Machine-4slot-Standard","lockedSlots":[{"index":0},{"index":1},{"index":2,"p":true}],
                "level":2,"isEquipped":true},
               {"id":"Machine-5slot-Standard","lockedSlots":[{"index":0},{"index":1},{"index":2}],
                "level":1,"isEquipped":false}],
  "shards": [{"id":"weapon_3","numShards":7,"weaponType":3}],
  "stats": [{"type":0,"index":2}, {"type":10,"index":3}]})";

// The record is compared only up to the first stat's "m". The relaunch must leave the text
// identical, so loading may not reorder or add anything.
TEST_F(InventorySavingTest, AFirstLaunchWritesTheStartingRecordAndARelaunchKeepsIt) {
  LaunchGame();
  const std::string record = Prefs::GetString("INVENTORY");
  EXPECT_TRUE(record.starts_with(
      R"({"items":[{"i":9,"l":1,"s":0,"t":1},{"i":9,"l":1,"s":1,"t":1}],"machines":[)"
      R"({"i":"Machine-4slot-Standard","s":[{"i":0,"p":false},{"i":1,"p":false}],"l":1,"e":true},)"
      R"({"i":"Machine-5slot-Standard","s":[{"i":0,"p":false},{"i":1,"p":false},{"i":2,"p":false}],"l":1,"e":false}],)"
      R"("shards":[],"stats":[{"t":0,"i":0,"m":)"))
      << record;
  EXPECT_EQ(inventory().stats().size(), 6u);
  RelaunchGame();
  EXPECT_EQ(Prefs::GetString("INVENTORY"), record);
}

// Duplicates keep the higher level: 15 of 3 and 15 for kind 12, and 5 of 5 and 2 for kind 23, even
// though the 5 was the unequipped one. Four completed levels yield two unlocks, which makes the
// five-slot machine due with one lock left, at slot 2. The weapons from slots 2 and 3 therefore
// move to 0 and 1, and a single Cargo remains.
TEST_F(InventorySavingTest, AnOldSaveIsMergedCaughtUpAndStoredInTheShortForm) {
  LaunchGame({{"INVENTORY", OLD_RECORD}, {"COMPLETED_LEVELS", "[1,2,3,4]"}, {"UNLOCKED_LEVELS", "[1]"}});
  EXPECT_EQ(WeaponController::GetNumAdBoulderSlotsUnlocked(), 2);
  EXPECT_EQ(Saved("items"), R"([{"i":12,"l":15,"s":0,"t":2},{"i":23,"l":5,"s":1,"t":1000},{"i":9,"l":1,"s":2,"t":1}])");
  EXPECT_EQ(Saved("machines"), R"([{"i":"Machine-4slot-Standard","s":[],"l":2,"e":false},)"
                               R"({"i":"Machine-5slot-Standard","s":[{"i":2,"p":false}],"l":1,"e":true}])");
  EXPECT_EQ(Saved("shards"), R"([{"i":"w_3","n":7,"t":3}])");
  EXPECT_EQ(inventory().GetMachineStat(MachineStatType::Fuel)->currentIndex(), 3);
}

// The stored value is a row counted from 0 and the level counts from 1, so 4 reads as level 5. A
// record with no machines comes up on the five-slot machine, unlike a first launch, which starts
// on the four-slot one.
TEST_F(InventorySavingTest, StatsComeFromTheirOldKeysWhenTheRecordHasNone) {
  LaunchGame({{"INVENTORY", R"({"items":[]})"}, {"MACHINE_STAT_8", 4}});
  EXPECT_EQ(WeaponController::GetMachineStat(MachineStatType::PassiveDamage)->currentLevel(), 5);
  EXPECT_EQ(inventory().equippedMachine()->id(), Inventory::MACHINE_5SLOT_ID);
}

// A record that is not a readable object is replaced by the starting layout. Otherwise only the
// broken entry is dropped and its neighbours survive.
TEST_F(InventorySavingTest, DamageCostsOnlyWhatIsDamaged) {
  const std::string machine = R"({"i":"Machine-4slot-Event","s":[],"l":99,"e":true})";
  const std::string laser = R"({"i":1,"l":4,"s":0})";
  struct Case {
    std::string record, layout, logged;
  };
  // The event machine has no locked slots, so a case that keeps it shows no Cargo. Where the only
  // machine is unknown, the five-slot one stands in with three Cargo, and the Laser saved at slot
  // 0 moves to 3, the first free slot.
  const Case cases[] = {
      {R"({"items":[{"i":1,"l)", "Cargo Cargo - -", "INVENTORY is damaged"},
      {"[1]", "Cargo Cargo - -", "INVENTORY is damaged"},
      {R"({"machines":[)" + machine + "]}", "- - - -", "has no \"items\""},
      {R"({"items":7,"machines":[)" + machine + "]}", "- - - -", "\"items\" is damaged"},
      {R"({"items":[{"i":6,"s":1},{"i":"x","l":1,"s":2},null,)" + laser + R"(],"machines":[)" + machine + "]}",
       "Laser - - -", "Missing key in JSONNode."},
      {R"({"items":[)" + laser + R"(],"machines":[{"i":"../Gone","s":[],"l":1,"e":true}]})",
       "Cargo Cargo Cargo Laser -", "There is no machine"},
      {R"({"items":[)" + laser + R"(],"machines":[)" + machine +
           R"(],"shards":[{"i":"x_1"},{"i":"w_77","t":77}],"stats":[{"t":1,"i":3},{"t":0,"i":-8},{"t":2,"i":999}]})",
       "Laser - - -", "There is no machine stat 1"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.record);
    Relaunch();
    LaunchGame({{"INVENTORY", each.record}});
    EXPECT_EQ(Layout(), each.layout);
    EXPECT_TRUE(Logged(each.logged));
    EXPECT_EQ(inventory().stats().size(), 6u);
    EXPECT_EQ(Saved("shards"), "[]");
    // The machine may be saved at level 99 and stats at rows -8 and 999, so these lookups prove
    // that such values were brought into range.
    EXPECT_NO_THROW(inventory().equippedMachine()->currentUpgradeLevel());
    for (const auto& stat : WeaponController::machineStats()) EXPECT_NO_THROW(stat->nextUpgradeLevel());
  }
}

// The reload must take the preferences as they stand: the Laser held in memory disappears, and the
// restored missions are not written over. Two completed levels earn one unlock, so the four-slot
// machine stays in use with one Cargo.
TEST_F(InventorySavingTest, ARestoredSaveIsCaughtUpByItsOwnLevelsAndNotOverwritten) {
  LaunchGame();
  Give(Laser);
  Prefs::SetString("INVENTORY", OLD_RECORD);
  Prefs::SetString("COMPLETED_LEVELS", "[1,2]");
  Prefs::SetString("CONTINUOUS_MISSIONS", "restored");
  Inventory::ForceReload();
  EXPECT_EQ(Prefs::GetString("CONTINUOUS_MISSIONS"), "restored");
  EXPECT_EQ(Layout(), "CarpetBomb Cargo Mortar -");
  EXPECT_FALSE(inventory().OwnsWeaponOfType(Laser, false));
  EXPECT_EQ(Layout(*Inventory::eventInventory()), "Cargo - - -");
}

// Loading this record with levels 1 and 2 completed would open a slot. The count staying at 0
// shows that the summary reads the snapshot without catching up or saving.
TEST_F(InventorySavingTest, TheSummaryOfASnapshotChangesNothing) {
  LaunchGame();
  Prefs::SetString("COMPLETED_LEVELS", "[1,2]");
  const std::string record = Prefs::GetString("INVENTORY");
  LocalizationVariable weapons, upgrades;
  Inventory::UpdateInventorySummaryVariables({{"INVENTORY", {{"type", 2}, {"value", OLD_RECORD}}}}, weapons, upgrades);
  EXPECT_EQ(weapons.value() + " " + upgrades.value(), "4 5");
  EXPECT_EQ(WeaponController::GetNumAdBoulderSlotsUnlocked(), 0);
  EXPECT_EQ(Prefs::GetString("INVENTORY"), record);
  // A snapshot without an inventory must reset both variables to 0, not leave the earlier figures
  // standing.
  Inventory::UpdateInventorySummaryVariables(Json::object(), weapons, upgrades);
  EXPECT_EQ(weapons.value() + " " + upgrades.value(), "0 0");
}

TEST_F(InventorySavingTest, TheActiveInventoryFollowsTheModeAndANewEvent) {
  LaunchGame();
  Inventory::InitializeEventInventory("", std::array{6});
  StateController::SetEventMode(true);
  EXPECT_TRUE(inventory().GetAnyWeaponOfType(Rocket)->isGalaxyWeapon());
  EXPECT_EQ(Layout(), "- - - -");

  // Initializing again replaces the event inventory, so after the load from storage only the Dash
  // is left.
  Inventory::InitializeEventInventory("", {});
  Give(Dash, 1, 0);
  Inventory::LoadEventInventory();
  EXPECT_EQ(inventory().DebugAllWeapons(), "Dash[1], ");
  // On the main inventory two unlocks would bring in the five-slot machine.
  WeaponController::UnlockSingleAdBoulderSlot();
  WeaponController::UnlockSingleAdBoulderSlot();
  EXPECT_EQ(Layout(), "Dash - - -") << "an event keeps its own machine";
  EXPECT_EQ(inventory().machines().size(), 1u);

  StateController::SetEventMode(false);
  EXPECT_FALSE(inventory().OwnsWeaponOfType(Dash, false));
}

// The saved list keeps its two Cargo entries while the layout shows three items. Two games are
// left, so the first decrement keeps the Laser and the second removes it.
TEST_F(InventorySavingTest, ATrialWeaponIsNeverSavedAndRunsOut) {
  LaunchGame();
  const auto lent = Make(Laser, 1);
  lent->trialGamesLeft = 2;
  inventory().AddToInventory(lent)->EquipWeapon(2, true);
  EXPECT_EQ(ParseJson(Saved("items"))->size(), 2u);
  inventory().DecrementTrialWeapons();
  EXPECT_EQ(Layout(), "Cargo Cargo Laser -");
  inventory().DecrementTrialWeapons();
  EXPECT_EQ(Layout(), "Cargo Cargo - -");
}

}  // namespace
}  // namespace sv
