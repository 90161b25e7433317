#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "run/levels/game_level.h"
#include "run/levels/level_graph.h"
#include "run/levels/level_plan.h"

namespace sv {

/// A campaign: its levels in order, numbered from 1, and the graph that joins them.
class SimpleLevelSet : public Asset, public LevelGraph {
 public:
  struct NewWeaponLevel {
    int levelNumber;
    int weaponIndex;

    bool operator==(const NewWeaponLevel&) const = default;
  };

  /// Replaces the set's levels with those of the levels sheet. What a sheet cannot hold (templates, chest keys,
  /// distances) comes from the levels that are there, or with `checkPrefab` from the templates that the sheet names.
  /// A sheet that is missing or unsound is logged, changes nothing and gives false.
  static bool LoadDataFromCSV(const std::optional<std::string>& rawData, SimpleLevelSet& levelSet, bool checkPrefab);

  void Describe(Fields& fields) override;
  /// Adds the planned levels to those that are written out, and checks the whole.
  void OnLoaded() override;

  int GetLevelCount() const { return static_cast<int>(levels.size()); }
  bool HasLevel(int levelNumber) const { return levelNumber >= 1 && levelNumber <= GetLevelCount(); }
  /// Throws outside the set.
  const GameLevel& GetLevel(int levelNumber) const { return levels.at(levelNumber - 1); }

  int GetCargoDropoffCount() const;
  /// The nearest drop-off up to and with the level, or -1.
  int GetPrevCargoLevel(int levelNumber) const;
  /// The nearest drop-off after the level, or -1.
  int GetNextCargoLevel(int levelNumber) const;
  int GetNumToNextCargoLevel(int levelNumber) const;
  /// How many drop-offs come before this one; -1 when it is none. Outside the set: how many there are.
  int GetCargoLevelIndex(int cargoLevelNumber) const;

  /// The first level that gives the machine, or -1.
  int GetMachineUnlockLevel(std::string_view machine) const;
  /// The levels that give a kind of weapon for the first time, each with the last such kind.
  std::vector<NewWeaponLevel> GetNewWeaponLevels() const;
  /// The first reward of a kind of weapon, or null.
  const WeaponReward* FindWeaponRewardInstance(int weapon) const;

  /// Level numbers past the last start again at the first.
  bool loopLevels = false;
  std::vector<GameLevel> levels;
  /// Whether the levels sheet has the season pass's columns.
  bool parseBattlePassRewards = true;

 private:
  std::vector<LevelPlan> _plans;
};

}  // namespace sv
