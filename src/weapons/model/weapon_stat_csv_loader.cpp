/*
 * Turns a sheet into upgrade rows, where the position of a column alone decides its meaning.
 * `ReadRow` converts one sheet row into one level and is handed to `ReplaceUpgrades` together with
 * the templates. A standard exception on the way is logged and becomes a false result.
 */
#include "weapons/model/weapon_stat_csv_loader.h"

#include "gamedata/template_sheet.h"
#include "weapons/model/weapon_variable.h"

namespace sv {
namespace {

/// Columns 11 and 13 are for the designers' own use.
WeaponUpgradeLevel ReadRow(const SheetRow& row) {
  // The initialisers must follow the member order of `WeaponUpgradeLevel`, which is why column 14
  // comes before column 12. In column 16 only "gems" selects gems; any other text means coins.
  return {.damage = row.Float(1),
          .destructibleDamage = row.Float(2),
          .delay = row.Float(3),
          .force = row.Float(4),
          .range = row.Float(5),
          .speed = row.Float(6),
          .count = row.Int(7),
          .duration = row.Float(8),
          .cooldown = row.Float(9),
          .maxCharges = row.Int(10),
          .tierNumber = row.Int(14),
          .price = row.Int(12),
          .purchaseCost = row.Int(15),
          .purchaseType = row.Text(16) == "gems" ? CurrencyType::Gem : CurrencyType::Coin};
}

}  // namespace

bool WeaponStatCSVLoader::LoadDataFromCSV(const std::optional<std::string>& rawData,
                                          std::span<const std::shared_ptr<WeaponVariable>> weaponVariables,
                                          bool errorMissing) {
  if (!rawData) {
    Log::Info("[WeaponStatCSVLoader] RawData is null");
    return false;
  }
  try {
    ReplaceUpgrades(CSVBuilder::Parse(*rawData), weaponVariables, ReadRow,
                    errorMissing ? "Could not load WeaponStat: " : "");
  } catch (const std::exception& error) {
    Log::Warning("Failed to parse WeaponStats csv: {}", error.what());
    return false;
  }
  Log::Info("Loading WeaponStats Done.");
  return true;
}

}  // namespace sv
