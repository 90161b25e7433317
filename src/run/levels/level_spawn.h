#pragma once

#include <string>
#include <vector>

namespace sv {

class Fields;

/// One row of a level: a stretch that ends at a checkpoint.
struct LevelSpawn {
  /// A row with what the template at `path` says of itself; without such a template it has no path and no checkpoints.
  static LevelSpawn FromTemplate(const std::string& path);

  void Describe(Fields& fields);
  /// Metres from the start to each checkpoint, measured in the template. Empty when it has none.
  std::vector<float> GetCheckpointDistances() const;

  /// The template that holds the level manager.
  std::string levelPath;
  /// The hill's dust, under "FX/".
  std::string particleFXName;
  /// From 1.
  int themeNumber = 0;
  float difficultyRating = 0;
  float coinMultiplier = 0;
  int completionBonus = 0;
  /// The save key of the hidden chest; empty without one.
  std::string levelChestKey;
  bool isRaceLevel = false;
  int numCheckPoints = 0;

  bool operator==(const LevelSpawn&) const = default;
};

}  // namespace sv
