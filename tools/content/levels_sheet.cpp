/*
 * Turns a level set into comma-separated text: two heading lines, then one line for each spawn of
 * each level. `LevelsSheet` asks `Line` for every row, and `Line` joins the cells that the helpers
 * format for one group of columns at a time. Position alone ties a value to its title, so each
 * helper must give its cells in the order of the matching column list. What belongs to a level as
 * a whole stands on its first row and is left blank below.
 */
#include "levels_sheet.h"

#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "run/levels/simple_level_set.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

/// A group of columns: their titles, separated by commas.
constexpr std::string_view ROW_COLUMNS = "(row),levelPath,particleFX,theme,difficulty,coinMultiplier,completionBonus";
constexpr std::string_view LEVEL_COLUMNS =
    "runChestLevel,isCargoDropoff,isSlotUnlock,deliveryDuration,bigDeliveryBonus,smallDeliveryBonus";
// Thirteen columns, used twice on a line: filled for the main rewards, blank for the season pass.
constexpr std::string_view REWARD_COLUMNS =
    "hasReward,rarity,coins,coinBonus,energy,shards,gems,weapon,weaponLevel,machine,machineLevel,cosmeticType,"
    "cosmeticId";

/// A group's cells with nothing in them.
std::string Blank(std::string_view columns) { return std::string(std::ranges::count(columns, ','), ','); }

// Only a text with a comma or a quote is wrapped, and its own quotes are doubled: 5" gun becomes
// "5"" gun".
std::string Quoted(const std::string& text) {
  return text.find_first_of(",\"") == text.npos ? text : '"' + ReplaceAll(text, "\"", "\"\"") + '"';
}

// `row` counts from 0, but the sheet counts from 1.
std::string RowCells(const LevelSpawn& spawn, int row) {
  return fmt::format("{},{},{},{},{},{},{}", row + 1, spawn.levelPath, spawn.particleFXName, spawn.themeNumber,
                     spawn.difficultyRating, spawn.coinMultiplier, spawn.completionBonus);
}

std::string LevelCells(const GameLevel& level) {
  return fmt::format("{},{:d},{:d},{},{},{}", level.runChestStartingLevel, level.isCargoDropoff, level.isSlotUnlock,
                     level.deliveryDuration, level.bigDeliveryBonus, level.smallDeliveryBonus);
}

std::string CellsOf(const WeaponReward& weapon) {
  return fmt::format("{},{}", WeaponController::GetWeapon(weapon.weaponIndex)->assetName(), weapon.starRating());
}
std::string CellsOf(const MachineReward& machine) { return fmt::format("{},{}", machine.id, machine.level); }
std::string CellsOf(const CosmeticReward& cosmetic) {
  return fmt::format("{},{}", EnumName(cosmetic.type), cosmetic.id);
}

// Each kind of item has two columns, so an empty list still gives one comma, which makes two empty
// cells.
std::string ItemCells(const auto& items) {
  if (items.size() > 1) throw ContentError("the levels sheet holds only one item of each kind for a checkpoint");
  return items.empty() ? "," : CellsOf(items.front());
}

// Ten values fill the thirteen columns, because each of the last three is a pair of cells.
std::string RewardCells(const CheckpointReward& reward) {
  return fmt::format("{:d},{},{},{},{},{},{},{},{},{}", reward.hasReward, reward.rarity, reward.coinReward,
                     reward.coinBonusReward, reward.energyReward, reward.shardReward, reward.gemReward,
                     ItemCells(reward.weaponRewards), ItemCells(reward.machineRewards),
                     ItemCells(reward.cosmeticRewards));
}

std::string Line(const GameLevel& level, int row) {
  const bool isFirst = row == 0;
  // There may be fewer rewards than spawns: with three spawns and one reward, the second and third
  // rows get blank reward cells.
  const bool hasReward = row < level.GetRewardsLength();
  return Join({isFirst ? Quoted(level.levelName) : "", RowCells(level.spawns[row], row),
               isFirst ? LevelCells(level) : Blank(LEVEL_COLUMNS),
               hasReward ? RewardCells(level.mainRewards[row]) : Blank(REWARD_COLUMNS), Blank(REWARD_COLUMNS),
               isFirst ? Quoted(level.customData) : ""},
              ",");
}

}  // namespace

std::string LevelsSheet(const SimpleLevelSet& levels) {
  // Each group title stands over its group's first column: `Row` in column 2, then six commas for
  // its seven columns, so `Level` lands in column 9.
  std::vector<std::string> lines = {
      fmt::format(",Row{},Level{},Main rewards{},Season pass rewards{},", Blank(ROW_COLUMNS), Blank(LEVEL_COLUMNS),
                  Blank(REWARD_COLUMNS), Blank(REWARD_COLUMNS)),
      fmt::format("name,{},{},{},{},customData", ROW_COLUMNS, LEVEL_COLUMNS, REWARD_COLUMNS, REWARD_COLUMNS)};
  for (const GameLevel& level : levels.levels) {
    for (int row = 0; row < std::ssize(level.spawns); ++row) lines.push_back(Line(level, row));
  }
  return Join(lines, "\n");
}

}  // namespace sv
