/*
 * Parses the sheet of stat upgrades and puts its rows into the given templates, turning failures
 * into a log entry and a false result.
 */
#include "garage/model/machine_stat_csv_loader.h"

#include "gamedata/template_sheet.h"
#include "garage/model/machine_stat_variable.h"

namespace sv {
namespace {

MachineStatVariable::UpgradeLevel ReadRow(const SheetRow& row) {
  // The sheet has the level in column 3 and the price in column 4, the reverse of their order in
  // the struct.
  return {.primaryValue = row.Float(1), .secondaryValue = row.Float(2), .price = row.Int(4), .level = row.Int(3)};
}

}  // namespace

bool MachineStatCSVLoader::LoadDataFromCSV(const std::optional<std::string>& rawData,
                                           std::span<const std::shared_ptr<MachineStatVariable>> statVariables,
                                           bool errorMissing) {
  if (!rawData) {
    Log::Info("[MachineStatCSVLoader] RawData is null");
    return false;
  }
  try {
    // Parsing finishes before any template is touched, so only a failure during the replacement
    // can leave them half changed.
    ReplaceUpgrades(CSVBuilder::Parse(*rawData), statVariables, ReadRow,
                    errorMissing ? "Could not load MachineStat: " : "");
  } catch (const std::exception& error) {
    Log::Error("Failed to parse MachineStats csv: {}", error.what());
    return false;
  }
  Log::Info("Loading Machine Stats Done.");
  return true;
}

}  // namespace sv
