/*
 * Builds comma-separated sheets from the weapon, machine stat and level templates, and writes them
 * under the names that `DataLoader` defines. Each builder here begins with its titles and appends
 * lines made by `Row`, whose arguments must keep the order of those titles. `WriteSheets` builds
 * and writes one sheet after the other, so an exception leaves the earlier ones on disk and the
 * later ones unwritten.
 */
#include "sheets.h"

#include <fstream>

#include "engine/prelude.h"
#include "gamedata/data_loader.h"
#include "garage/model/machine_stat_variable.h"
#include "levels_sheet.h"
#include "run/levels/simple_level_set.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

/// A sheet may not end in a line break, so each row starts with one.
std::string Row(const auto& first, const auto&... others) {
  // The fold adds a comma before each further value: `Row("a", 1, 2)` gives a line break and then
  // a,1,2. Nothing is quoted, so a text passed here may not hold a comma.
  return (fmt::format("\n{}", first) + ... + fmt::format(",{}", others));
}

// One line for each template, keyed by the name of the weapon's type; the stats sheet goes by the
// template's asset name instead.
std::string WeaponDataSheet() {
  std::string sheet = "weapon,rarity,purchasePrice,duplicatePrice,unlockLevel,maxOwnedCount";
  for (const auto& weapon : WeaponController::LoadAllWeaponVariableTemplates()) {
    sheet += Row(WeaponTypeName(weapon->weaponType), EnumName(weapon->rarity), weapon->purchasePrice,
                 weapon->duplicatePrice, weapon->unlockLevel, weapon->maxOwnedCount);
  }
  return sheet;
}

std::string WeaponStatsSheet() {
  std::string sheet =
      "template,damage,destructibleDamage,delay,force,range,speed,count,duration,cooldown,maxCharges,(level),price,"
      "(power),tier,purchaseCost,purchaseType";
  for (const auto& weapon : WeaponController::LoadAllWeaponVariableTemplates()) {
    // Levels count from 1 and include the highest, so a weapon with `maxLevel()` 3 gets three
    // lines.
    for (int level = 1; level <= weapon->maxLevel(); ++level) {
      const WeaponUpgradeLevel& row = weapon->GetUpgradeLevel(level);
      // `level` is the loop's own counter and the power is computed from it; the other numbers
      // come from the upgrade row. Any currency but gems is written as coins.
      sheet += Row(weapon->assetName(), row.damage, row.destructibleDamage, row.delay, row.force, row.range, row.speed,
                   row.count, row.duration, row.cooldown, row.maxCharges, level, row.price, Weapon::LevelToPower(level),
                   row.tierNumber, row.purchaseCost, row.purchaseType == CurrencyType::Gem ? "gems" : "coins");
    }
  }
  return sheet;
}

// The level is read from the upgrade itself and not counted here. A stat without upgrades adds no
// line.
std::string BoulderStatsSheet() {
  std::string sheet = "template,primaryValue,secondaryValue,level,price";
  for (const auto& stat : WeaponController::LoadAllMachineStatTemplates()) {
    for (const MachineStatVariable::UpgradeLevel& row : stat->upgrades) {
      sheet += Row(stat->assetName(), row.primaryValue, row.secondaryValue, row.level, row.price);
    }
  }
  return sheet;
}

}  // namespace

void WriteSheets(const std::filesystem::path& folder) {
  const auto write = [&](std::string_view name, const std::string& text) {
    // The flush pushes the text out before the stream is tested, so a full disk is noticed here
    // and not lost when the stream closes.
    if (!(std::ofstream(folder / name, std::ios::binary) << text << std::flush)) {
      throw ContentError(fmt::format("cannot write {}", (folder / name).string()));
    }
  };
  // Must come before the first write, as opening a file doesn't create its folder.
  std::filesystem::create_directories(folder);
  write(DataLoader::WEAPON_DATA_FILENAME, WeaponDataSheet());
  write(DataLoader::WEAPON_STATS_FILENAME, WeaponStatsSheet());
  write(DataLoader::BOULDER_STATS_FILENAME, BoulderStatsSheet());
  // `LevelsSheet` throws when a checkpoint gives several items of one kind; by then the three
  // sheets above are written.
  write(DataLoader::LEVELS_FILENAME, LevelsSheet(Content::Get<SimpleLevelSet>("LevelSets/MainLevelSet")));
  // The game has no constants of its own, but a published package needs the sheet: without it, the backend's values
  // would be dropped too.
  write(DataLoader::CONSTANTS_FILENAME, "name,type,value");
}

}  // namespace sv
