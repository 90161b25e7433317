/*
 * Copies the kind-wide columns of a sheet onto weapon templates that already exist. Each row is
 * matched to a template by name and written to it at once, so a row that throws leaves the earlier
 * rows applied. Upgrade rows and art are not touched.
 */
#include "weapons/model/weapon_data_csv_loader.h"

#include "gamedata/template_sheet.h"
#include "weapons/model/weapon_variable.h"

namespace sv {
namespace {

// Column 0 is the name and is used by the caller to find `weapon`, so the values start at column
// 1.
void ReadRow(const SheetRow& row, WeaponVariable& weapon) {
  weapon.rarity = WeaponDataCSVLoader::ParseRarity(row.Text(1));
  weapon.purchasePrice = row.Int(2);
  weapon.duplicatePrice = row.Int(3);
  weapon.unlockLevel = row.Int(4);
  weapon.maxOwnedCount = row.Int(5);
}

}  // namespace

bool WeaponDataCSVLoader::LoadDataFromCSV(const std::optional<std::string>& rawData,
                                          std::span<const std::shared_ptr<WeaponVariable>> weaponVariables,
                                          bool errorMissing) {
  if (!rawData) {
    Log::Info("[WeaponDataCSVLoader] RawData is null");
    return false;
  }
  try {
    const CSVBuilder sheet = CSVBuilder::Parse(*rawData);
    // Row 0 is skipped, so the first weapon must stand in row 1.
    for (int row = 1; row < sheet.rowCount(); ++row) {
      // The sheet leaves out the prefix: a first cell of "Laser" looks for the asset
      // "WeaponLaser".
      if (WeaponVariable* weapon = FindByAssetName(weaponVariables, "Weapon" + sheet(0, row))) {
        ReadRow({sheet, row}, *weapon);
      } else if (errorMissing) {
        Log::Info("Could not load WeaponData: {}", sheet(0, row));
      }
    }
  } catch (const std::exception& error) {
    Log::Error("Failed to parse WeaponData csv: {}", error.what());
    return false;
  }
  Log::Info("Loading WeaponData Done.");
  return true;
}

WeaponRarity WeaponDataCSVLoader::ParseRarity(std::string_view text) {
  return EnumFromName<WeaponRarity>(text).value_or(WeaponRarity::Common);
}

}  // namespace sv
