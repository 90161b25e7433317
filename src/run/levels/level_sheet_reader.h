#pragma once

#include <string>
#include <vector>

#include "gamedata/csv_builder.h"
#include "run/levels/game_level.h"

namespace sv {

class SimpleLevelSet;

/// Reads the levels sheet: two rows of headers, then a block of rows for each level, whose first row has its name.
/// `SimpleLevelSet::LoadDataFromCSV` is the way in. An item that the game does not know is logged and left out;
/// any other mistake throws.
class LevelSheetReader {
 public:
  LevelSheetReader(const std::string& text, const SimpleLevelSet& builtIn, bool checkPrefab);

  std::vector<GameLevel> ReadLevels();

 private:
  GameLevel ReadLevel();
  LevelSpawn ReadSpawn(int row) const;
  LevelSpawn ParseLevelPrefab(const std::string& path) const;
  std::vector<CheckpointReward> ParseRewards(int column, const GameLevel& level) const;
  CheckpointReward ParseReward(int column, int row) const;
  std::vector<WeaponReward> ParseWeapons(int column, int row) const;
  std::vector<MachineReward> ParseMachines(int column, int row) const;
  std::vector<CosmeticReward> ParseCosmetics(int column, int row) const;
  float DistanceOf(int row, const GameLevel& level) const;
  std::string ReadCustomData(int column) const;
  const GameLevel& builtInLevel() const;

  // Rows count from the first of the level being read.
  const std::string& Text(int column, int row = 0) const { return sheet(column, firstRow + row); }
  int Int(int column, int row = 0) const;
  float Float(int column, int row = 0) const;
  bool Bool(int column, int row = 0) const;

  const CSVBuilder sheet;
  const SimpleLevelSet& builtIn;
  const bool checkPrefab;

  int levelNumber = 0;
  int firstRow = 0;
  int rowCount = 0;
};

}  // namespace sv
