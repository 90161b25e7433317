#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "run/levels/course_survey.h"
#include "run/levels/level_goal.h"

namespace sv {

class Destructible;
class GameLevel;
struct LevelSpawn;
class SpawnPoint;
class Transform;
class Zombie;

/// On the root of every level's template: the level's goal, its spawn points, checkpoints and finish line, and the
/// conversion between the boulder's x and progress through the level.
// TODO(#5): segments and their culling, the entity sequences, the theme, the best-distance fireworks, the race
// position, the finish-line explosions and the cargo pickups.
class LevelManager : public Component, public Surveyable {
 public:
  enum class Theme { None, Snow, SnowSunset, GreenHills, Scrapyard, GreenIceHills, CherryBlossoms, SandyDesert, Lava };

  void Describe(Fields& fields) override;
  CourseSurvey Survey() const override;

  virtual bool isInfinite() const { return false; }
  bool isRace() const { return goal == LevelGoal::Race; }
  /// The first spawn point, or none.
  Node* startPoint() const;

  /// 0 at the start point, k at checkpoint k, one more than the checkpoints at and beyond the finish.
  virtual float ComputeBoulderProgress() const;
  virtual float ComputeXFromProgress(float progress) const;
  float ComputeDifficultyScale(const GameLevel& level, const Transform& entity) const;
  float ComputeCoinMultiplier(const GameLevel& level, const Transform& entity) const;
  /// Interpolates a row value at the entity's x: row 0 holds the value at the start, row k at checkpoint k.
  virtual float ComputeLevelProperty(const Transform& entity,
                                     const std::function<float(const LevelSpawn&)>& fromRow) const;

  void DisableAllZombies() {}
  int CountCargoPickup() const { return 0; }
  bool DidDropoffAllCargo() const { return CountCargoPickup() >= numCargoPickup; }

  /// Takes the level controller's selected level when it has none.
  void LoadGameLevel();
  const GameLevel* gameLevel = nullptr;

  Theme theme = Theme::Snow;
  /// Scales the avalanche's speed.
  float doomwallSpeedMod = 1;
  float fuelConsumptionMod = 1;
  LevelGoal goal = LevelGoal::Sprint;
  int damageGoal = 0;
  int killGoal = 0;
  int coinGoal = 0;
  int numCargoPickup = 0;
  std::vector<Ref<SpawnPoint>> spawnPoints;
  /// In rising x.
  std::vector<Ref<Node>> checkpoints;
  Ref<Node> finishLine;
  std::string levelChestKey;
  std::vector<Ref<Zombie>> globalZombies;
  std::vector<Ref<Destructible>> globalDestructibles;

 private:
  float X(const Ref<Node>& point) const;
};

}  // namespace sv
