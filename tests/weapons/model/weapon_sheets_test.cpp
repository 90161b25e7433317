/*
 * Launches the game with CSV sheets in its data folder and checks which weapon and machine tables
 * come out. Each test starts from a copy of the shipped sheets and changes or deletes some of
 * them, as a rule before the launch, because that is when they are read. The two weapon sheets are
 * accepted or refused together, while the machine stats succeed or fail apart from them. A refused
 * or absent sheet leads back to the built-in templates.
 */
#include <filesystem>

#include "engine/base/strings.h"
#include "engine/storage/data_folder.h"
#include "gamedata/data_loader.h"
#include "garage/model/inventory_test.h"
#include "garage/model/machine_stat_variable.h"

namespace sv {
namespace {

class WeaponSheetsTest : public InventoryTest {
 protected:
  // Without options, copy takes the files directly inside the folder and throws if one of them
  // already exists at the target.
  WeaponSheetsTest() { std::filesystem::copy(Content::folder() + "/sheets", DataFolder::path()); }

  void LaunchWithSheets() { LaunchGame({{"LAST_VERSION_DOWNLOADED", 1}}); }

  static void Write(std::string_view sheet, const std::string& text) { DataFolder::Write(sheet, text); }

  // The sheet must exist, as the loaded text is dereferenced. A search text that isn't found
  // leaves the sheet as it was, without a failure here.
  static void Edit(std::string_view sheet, std::string_view from, std::string_view to) {
    Write(sheet, ReplaceAll(*DataLoader::LoadFile(sheet), from, to));
  }

  // The lists hold pointers, so this is true only when the very template objects are in use;
  // loaded copies with equal contents don't count.
  static bool areWeaponsBuiltIn() {
    return WeaponController::weapons() == WeaponController::LoadAllWeaponVariableTemplates();
  }

  static bool areStatsBuiltIn() {
    return WeaponController::machineStats() == WeaponController::LoadAllMachineStatTemplates();
  }
};

TEST_F(WeaponSheetsTest, TheGeneratedSheetsLoadEqualToTheBuiltInTables) {
  LaunchWithSheets();
  EXPECT_TRUE(Logged("Loading WeaponVariables from CSVs.") && Logged("Loading MachineStats from CSVs."));
  for (const auto& builtIn : WeaponController::LoadAllWeaponVariableTemplates()) {
    const auto loaded = WeaponController::GetWeapon(builtIn->weaponType);
    // A different object with the same written fields proves that the sheets were really read and
    // lost nothing.
    EXPECT_NE(loaded, builtIn);
    EXPECT_EQ(Fields::Of(*loaded).Write().Bake(), Fields::Of(*builtIn).Write().Bake()) << builtIn->assetName();
  }
  for (const auto& builtIn : WeaponController::LoadAllMachineStatTemplates()) {
    EXPECT_EQ(WeaponController::GetMachineStat(builtIn->statType)->upgrades, builtIn->upgrades);
  }
}

TEST_F(WeaponSheetsTest, ASheetReplacesOnlyWhatItNamesAndTheLaterRunWins) {
  // Trebuchet is no known kind, so its row is skipped before its unreadable numbers can fail the
  // sheet. The lower-case rarity ends as Common.
  Write("weapon_data.csv", "a,b,c,d,e,f\nLaser,legendary,100,50,3,2\nTrebuchet,Epic,x,x,x,x");
  // The Trebuchet row splits the Rocket rows into two runs, and the second replaces the first. In
  // it 6.6 becomes 7, the two x cells are not read, and empty cells become 0. The currency is
  // matched by case: "gems" gives gems, "Gems" falls to coins.
  Write("weapon_stats.csv",
        "a,,,,,,,,,,,,,,,,\n"
        "WeaponRocket,9,,,,,,,,,,,,,1,,\n"
        "WeaponTrebuchet,x,,,,,,,,,,,,,,,\n"
        "WeaponRocket,1,2,3,4,5,6,6.6,8,9,10,x,12,x,14,15,gems\n"
        "WeaponRocket,,,,,,,,,,,,,,,,Gems");
  Write("boulder_stats.csv", "a,b,c,d,e\nFuel,1,2,3,4");
  LaunchWithSheets();
  const auto laser = WeaponController::GetWeapon(Laser);
  EXPECT_EQ(laser->rarity, WeaponRarity::Common);
  EXPECT_EQ((std::array{laser->purchasePrice, laser->duplicatePrice, laser->unlockLevel, laser->maxOwnedCount}),
            (std::array{100, 50, 3, 2}));
  // No stats row names the Laser, so it keeps its built-in levels.
  EXPECT_EQ(laser->maxLevel(), 110);
  EXPECT_EQ(WeaponController::GetWeapon(Rocket)->upgrades,
            (std::vector<WeaponUpgradeLevel>{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 12, 15, CurrencyType::Gem},
                                             {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, CurrencyType::Coin}}));
  // The sheet's last two columns land in swapped order in the row: 3, 4 becomes 4, 3.
  EXPECT_EQ(WeaponController::GetMachineStat(MachineStatType::Fuel)->upgrades,
            (std::vector<MachineStatVariable::UpgradeLevel>{{1, 2, 4, 3}}));
}

TEST_F(WeaponSheetsTest, SheetsAreReadOnceUntilNewOnesArrive) {
  LaunchWithSheets();
  // This edit comes after the launch, so it stays unseen until a reload is forced.
  Edit("weapon_data.csv", "Lance,Common", "Lance,Mythic");
  LoadGameplayScene();
  EXPECT_TRUE(Logged("Loading WeaponVariables from cache.") && Logged("Loading MachineStats from cache."));
  EXPECT_EQ(WeaponController::GetWeapon(Lance)->rarity, WeaponRarity::Common);
  WeaponController::SetForceReloadCSVs(true);
  LoadGameplayScene();
  EXPECT_EQ(WeaponController::GetWeapon(Lance)->rarity, WeaponRarity::Mythic);
  // The forced reload uses up its own flag, so later scenes go back to the cache.
  EXPECT_FALSE(WeaponController::forceReloadCSVs());
}

TEST_F(WeaponSheetsTest, OneBrokenWeaponSheetLeavesAllWeaponsBuiltIn) {
  Edit("weapon_data.csv", "Lance,Common", "Lance,Mythic");
  // The word is put in front of the first number of every Mortar row, which makes that cell
  // unreadable. The row in the expected message depends on where Mortar stands in the shipped
  // sheet.
  Edit("weapon_stats.csv", "WeaponMortar,", "WeaponMortar,much");
  LaunchWithSheets();
  EXPECT_TRUE(Logged("Failed to parse WeaponStats csv: Invalid Float on row 2531"));
  EXPECT_TRUE(Logged("Loading WeaponVariables from Resources, due to parse error."));
  EXPECT_TRUE(areWeaponsBuiltIn());
  // The edit of the other weapon sheet was valid, yet it is dropped too, so no half-updated weapon
  // can appear.
  EXPECT_EQ(WeaponController::GetWeapon(Lance)->rarity, WeaponRarity::Common);
  EXPECT_FALSE(areStatsBuiltIn());
}

TEST_F(WeaponSheetsTest, AMissingOrNarrowSheetLeavesTheBuiltInData) {
  DataLoader::DeleteFile("weapon_data.csv");
  Write("boulder_stats.csv", "a,b,c\nFuel,1,2");
  LaunchWithSheets();
  EXPECT_TRUE(Logged("[WeaponDataCSVLoader] RawData is null") && Logged("Failed to parse MachineStats csv: "));
  EXPECT_TRUE(areWeaponsBuiltIn() && areStatsBuiltIn());
}

}  // namespace
}  // namespace sv
