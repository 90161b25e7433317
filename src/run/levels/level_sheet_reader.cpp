/*
 * Turns the text of a levels sheet into `GameLevel`s, one block of rows at a time. `ReadLevels`
 * moves a cursor of `firstRow`, `rowCount` and `levelNumber`, and the cell readers and the
 * built-in lookup work relative to it, so they make sense only inside its loop. `checkPrefab`
 * decides where a level's fixed facts and distances come from: the template named in the sheet, or
 * the same row of the built-in set. Unknown items are logged and dropped, while structural
 * mistakes throw out of the whole read.
 */
#include "run/levels/level_sheet_reader.h"

#include "core/json.h"
#include "engine/prelude.h"
#include "gamedata/parse_helper.h"
#include "garage/model/machine_variable.h"
#include "run/levels/simple_level_set.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

constexpr int HEADER_ROWS = 2;

// The blocks overlap: the first column of the season pass's is also the last of the main rewards', and its own last is
// also the custom data. Published sheets are laid out so.
enum Column {
  NAME = 0,
  LEVEL_PATH = 2,
  PARTICLE_FX,
  THEME,
  DIFFICULTY,
  COIN_MULTIPLIER,
  COMPLETION_BONUS,
  RUN_CHEST_LEVEL,
  IS_CARGO_DROPOFF,
  IS_SLOT_UNLOCK,
  DELIVERY_DURATION,
  BIG_DELIVERY_BONUS,
  SMALL_DELIVERY_BONUS,
  // Counts on to 14. A block's last column is at offset 13, so this one ends at 14 + 13 = 27 and
  // the season pass's at 27 + 13 = 40.
  MAIN_REWARDS,
  PASS_REWARDS = 27,
  CUSTOM_DATA_WITHOUT_PASS = 28,
  CUSTOM_DATA = 40,
};

// From the first column of a block of rewards. An item takes two.
enum RewardColumn {
  HAS_REWARD,
  RARITY,
  COINS,
  COIN_BONUS,
  ENERGY,
  SHARDS,
  GEMS,
  WEAPON,
  // An item's name is followed by its number, or for a cosmetic by its text, hence the steps of
  // two.
  MACHINE = WEAPON + 2,
  COSMETIC = MACHINE + 2,
  UNLOCK_TEXT = COSMETIC + 2,
};

}  // namespace

// `builtIn` is kept by reference and has to outlive the reader.
LevelSheetReader::LevelSheetReader(const std::string& text, const SimpleLevelSet& builtIn, bool checkPrefab)
    : sheet(CSVBuilder::Parse(text)), builtIn(builtIn), checkPrefab(checkPrefab) {}

std::vector<GameLevel> LevelSheetReader::ReadLevels() {
  std::vector<GameLevel> levels;
  // With names in rows 2 and 5 and rows 3 and 4 unnamed, the first block has firstRow 2 and
  // rowCount 3, and the next begins at 2 + 3 = 5. Unnamed rows at the end of the sheet belong to
  // the last level.
  for (firstRow = HEADER_ROWS; firstRow < sheet.rowCount(); firstRow += rowCount) {
    // Starting from 1 counts the row with the name and makes sure that the outer loop moves on.
    rowCount = 1;
    while (firstRow + rowCount < sheet.rowCount() && Text(NAME, rowCount).empty()) ++rowCount;
    // Set before `ReadLevel`, which uses it to find the built-in level and to word its errors.
    levelNumber = static_cast<int>(levels.size()) + 1;
    levels.push_back(ReadLevel());
  }
  // A sheet that is too short is refused here. One that is too long is refused by `builtInLevel`,
  // which is consulted only without `checkPrefab`.
  if (levels.size() < builtIn.levels.size()) {
    throw std::runtime_error(fmt::format("it has {} of {} levels", levels.size(), builtIn.levels.size()));
  }
  return levels;
}

GameLevel LevelSheetReader::ReadLevel() {
  GameLevel level;
  level.levelName = Text(NAME);
  // The spawns have to come before the rewards: `DistanceOf` measures the template of the level's
  // first spawn.
  for (int row = 0; row < rowCount; ++row) level.spawns.push_back(ReadSpawn(row));
  level.runChestStartingLevel = Int(RUN_CHEST_LEVEL);
  level.isCargoDropoff = Bool(IS_CARGO_DROPOFF);
  level.isSlotUnlock = Bool(IS_SLOT_UNLOCK);
  level.deliveryDuration = Int(DELIVERY_DURATION);
  level.bigDeliveryBonus = Int(BIG_DELIVERY_BONUS);
  level.smallDeliveryBonus = Int(SMALL_DELIVERY_BONUS);

  // The flag tells main rewards (false) from those of the season pass (true).
  level.SetRewards(ParseRewards(MAIN_REWARDS, level), false);
  if (level.mainRewards.empty()) throw std::runtime_error(fmt::format("level {} has no main rewards", levelNumber));
  if (builtIn.parseBattlePassRewards) level.SetRewards(ParseRewards(PASS_REWARDS, level), true);
  level.customData = ReadCustomData(builtIn.parseBattlePassRewards ? CUSTOM_DATA : CUSTOM_DATA_WITHOUT_PASS);
  return level;
}

// The sheet overrides only the effects, theme and tuning numbers. Path, chest key, race flag and
// checkpoint count stay as the template or the built-in row has them.
LevelSpawn LevelSheetReader::ReadSpawn(int row) const {
  if (!checkPrefab && row >= std::ssize(builtInLevel().spawns)) {
    throw std::runtime_error(fmt::format("level {} has more rows than the built-in one", levelNumber));
  }
  LevelSpawn spawn = checkPrefab ? ParseLevelPrefab(Text(LEVEL_PATH, row)) : builtInLevel().spawns[row];
  spawn.particleFXName = Text(PARTICLE_FX, row);
  spawn.themeNumber = Int(THEME, row);
  spawn.difficultyRating = Float(DIFFICULTY, row);
  spawn.coinMultiplier = Float(COIN_MULTIPLIER, row);
  spawn.completionBonus = Int(COMPLETION_BONUS, row);
  return spawn;
}

// An empty path is allowed and gives a blank row. A path without a template is logged, and the row
// is then blank too, apart from the sheet's columns.
LevelSpawn LevelSheetReader::ParseLevelPrefab(const std::string& path) const {
  if (path.empty()) return {};
  LevelSpawn spawn = LevelSpawn::FromTemplate(path);
  if (spawn.levelPath.empty()) Log::Error("Could not find prefab on row {}: {}", firstRow, path);
  return spawn;
}

// Rows without a reward are skipped, so a reward's place in the list may differ from its row. The
// distance therefore goes by row: with rewards in rows 0 and 2, the second gets the distance of
// row 2.
std::vector<CheckpointReward> LevelSheetReader::ParseRewards(int column, const GameLevel& level) const {
  std::vector<CheckpointReward> rewards;
  for (int row = 0; row < rowCount; ++row) {
    if (!Bool(column + HAS_REWARD, row)) continue;
    rewards.push_back(ParseReward(column, row));
    rewards.back().distance = DistanceOf(row, level);
  }
  return rewards;
}

CheckpointReward LevelSheetReader::ParseReward(int column, int row) const {
  CheckpointReward reward{.hasReward = true,
                          .weaponRewards = ParseWeapons(column + WEAPON, row),
                          .machineRewards = ParseMachines(column + MACHINE, row),
                          .cosmeticRewards = ParseCosmetics(column + COSMETIC, row),
                          .coinReward = Int(column + COINS, row),
                          .gemReward = Int(column + GEMS, row),
                          .coinBonusReward = Int(column + COIN_BONUS, row),
                          .energyReward = Int(column + ENERGY, row),
                          .shardReward = Int(column + SHARDS, row),
                          .rarity = Int(column + RARITY, row)};
  if (const std::string& unlock = Text(column + UNLOCK_TEXT, row); !unlock.empty()) reward.unlockRewards = {unlock};
  return reward;
}

// Looks the weapon up by asset name and stores its index with the number from the next column. The
// result holds one reward or none.
std::vector<WeaponReward> LevelSheetReader::ParseWeapons(int column, int row) const {
  const std::string& name = Text(column, row);
  if (name.empty()) return {};
  for (const auto& weapon : WeaponController::LoadAllWeaponVariableTemplates()) {
    if (weapon->assetName() == name) return {WeaponReward(weapon->index(), Int(column + 1, row))};
  }
  Log::Error("Could not find weapon at row {}: {}", firstRow, name);
  return {};
}

std::vector<MachineReward> LevelSheetReader::ParseMachines(int column, int row) const {
  const std::string& name = Text(column, row);
  if (name.empty()) return {};
  for (const auto& machine : WeaponController::LoadAllMachineVariableTemplates()) {
    if (machine->assetName() == name) return {MachineReward(machine->id(), Int(column + 1, row))};
  }
  Log::Error("Could not load machine at row {}: {}", firstRow, name);
  return {};
}

std::vector<CosmeticReward> LevelSheetReader::ParseCosmetics(int column, int row) const {
  const std::string& name = Text(column, row);
  if (name.empty()) return {};
  std::optional<CosmeticType> type = EnumFromName<CosmeticType>(name);
  // The cell may hold the type's name or its number; a number wins.
  if (const std::optional<int> number = ParseNumber<int>(name)) type = static_cast<CosmeticType>(*number);
  if (type) return {CosmeticReward(*type, Text(column + 1, row))};
  Log::Error("Could not parse CosmeticType at row {}: {}", firstRow, name);
  return {};
}

// Without `checkPrefab` the distance is that of the built-in level's checkpoint for this row, so
// no template is measured.
float LevelSheetReader::DistanceOf(int row, const GameLevel& level) const {
  if (!checkPrefab) return builtInLevel().GetCheckpointReward(row).distance;
  const std::vector<float> distances = level.firstSpawn().GetCheckpointDistances();
  if (row < std::ssize(distances)) return distances[row];
  // Too few checkpoints in the template is not fatal: with distances 100 and 250, row 2 is logged
  // and gets 250.
  Log::Error("Level {} does not have enough checkpoints in the prefab to match the CSV.", level.levelName);
  return distances.empty() ? 0 : distances.back();
}

// Returns the text as written; parsing only tests it. Text that is not valid JSON costs the level
// its custom data, not the sheet its place.
std::string LevelSheetReader::ReadCustomData(int column) const {
  const std::string& text = Text(column);
  if (text.empty() || ParseJson(text)) return text;
  Log::Warning("[SimpleLevelSet] Failed to Parse node: ({}, {}): {}", column, firstRow, text);
  return {};
}

// The one way to the built-in level with the current number, so a sheet that goes beyond the set
// throws here.
const GameLevel& LevelSheetReader::builtInLevel() const {
  if (!builtIn.HasLevel(levelNumber)) throw std::runtime_error("it has more levels than the built-in set");
  return builtIn.GetLevel(levelNumber);
}

int LevelSheetReader::Int(int column, int row) const { return ParseHelper::ParseCsvInt(Text(column, row), firstRow); }

float LevelSheetReader::Float(int column, int row) const {
  return ParseHelper::ParseCsvFloat(Text(column, row), firstRow);
}

bool LevelSheetReader::Bool(int column, int row) const {
  return ParseHelper::ParseCsvBool(Text(column, row), firstRow);
}

}  // namespace sv
