#pragma once

#include <optional>

#include "gamedata/growth.h"
#include "run/levels/game_level.h"
#include "weapons/model/weapon_type.h"

namespace sv {

/// A level as a designer writes it: the level's own fields, one row's fields for all its rows, and a rule for each
/// column that grows. There is a row, with its checkpoint and reward, for each of the `distances`.
class LevelPlan {
 public:
  void Describe(Fields& fields);
  /// Throws for distances that do not rise and for a gift at no checkpoint.
  GameLevel Build() const;

 private:
  /// What a checkpoint gives besides its coins.
  struct Gift {
    void Describe(Fields& fields);

    /// From 1.
    int at = 0;
    int gems = 0;
    std::optional<WeaponType> weapon;
    std::string pilot;
    std::string trail;
  };

  LevelSpawn BuildSpawn(int row) const;
  CheckpointReward BuildReward(int row) const;
  void AddGift(const Gift& gift, CheckpointReward& reward) const;
  int rowCount() const { return static_cast<int>(_distances.size()); }

  GameLevel _level;
  LevelSpawn _row;
  /// Metres from the start. The last is the finish line.
  std::vector<float> _distances;
  Growth _difficulty;
  Growth _coinScale;
  Growth _bonus;
  Growth _coins;
  /// Of every weapon that it gives.
  int _weaponLevel = 1;
  std::vector<Gift> _gifts;
};

}  // namespace sv
