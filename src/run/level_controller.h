#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/controllers/base_controller.h"
#include "economy/booster_type.h"
#include "run/levels/death_condition.h"
#include "run/progress/level_progress.h"
#include "run/progress/stored_boosters.h"
#include "world/objects/collected_coin.h"

namespace sv {

class Destructible;
class Doomwall;
class GameLevel;
class IntVariable;
class LevelManager;
class Transform;
class Zombie;
struct LevelHandOver;

/// The way to the campaign: its levels, the player's progress, and the level that this scene plays or would play.
/// Each scene load makes a new one; what must last is in the save. See also `Streaks` and `WeaponSlotUnlocks`.
class LevelController : public GenericBaseController<LevelController> {
 public:
  /// The number of a level that is not in the main set.
  static constexpr int EVENT_LEVEL_NUMBER = 0;

  void Describe(Fields& fields) override;
  int priority() const override { return 10; }
  void Initialize() override;

  // The levels.

  /// The same for this controller's whole life, even if a new sheet arrives.
  const SimpleLevelSet& mainLevelSet();
  /// Always the built-in one.
  const SimpleLevelSet& eventLevelSet() const { return *_eventSetTemplate; }
  int maxLevelCount();
  const GameLevel& GetLastUnlockedGameLevel();

  // The player's progress.

  /// Read from the save if it is wanted before `Initialize`.
  LevelProgress& progress();
  StoredBoosters& boosters() { return _boosters; }
  /// What the save holds now. After a restore from the cloud that differs from `progress`.
  LevelRecord GetSavedProgress() { return LevelRecord::Load(mainLevelSet()); }

  int lastUnlockedLevelNumber() { return progress().lastUnlockedLevelNumber(); }
  int lastCompletedLevelNumber() { return progress().lastCompletedLevelNumber(); }
  int lastCompletedCheckpoint() { return progress().lastCompletedCheckpoint(); }
  const std::vector<int>& unlockedLevels() { return progress().unlockedLevels(); }
  const std::vector<float>& levelProgress() { return progress().levelProgress(); }

  /// Unlocks what follows the selected level, selects the last of it, and reports it.
  void UnlockNextLevel();
  void UpdateLevelStatuses();

  // The selection.

  /// From 0; -1 for an event level.
  int selectedLevelIndex();
  bool isEndgameLevel() { return selectedLevelNumber == maxLevelCount(); }
  std::string currentLevelString() const { return std::to_string(selectedLevelNumber); }
  void SetSelectedLevel(int level);
  /// Picks `selectedGameLevel` the first time; after that it only keeps the number up to date.
  void UpdateLevelNumber();

  /// The level of this scene's run. Selecting another number leaves it as it is: playing that reloads the scene.
  const GameLevel* selectedGameLevel = nullptr;
  int selectedLevelNumber = -1;
  int selectedLevelSpawn = 0;
  /// The selection does not follow the last unlocked level.
  bool didForceLevel = false;
  /// These two are as of their last update, so that the map can show the change.
  std::vector<LevelStatus> levelStatuses;
  int numCompletedSegments = 0;

  // The world of the run.

  /// 1 in the tutorial; otherwise how hard the level is where the entity stands.
  float CalculateCurrentDifficultyScale(const Transform& entity);
  /// 1 in the tutorial; otherwise what the level multiplies coins by where the entity stands.
  float CalculateCoinRewardScaleAtTransform(const Transform& entity);
  void IncrementZombieKillCount();
  void IncrementBoxKillCount(const Destructible& destructible);
  void IncrementCoinsCollected() { ++coinsCollected; }
  /// Those that exist, are alive and active, within the radius.
  std::vector<Zombie*> GetZombiesInRadius(Vec2 position, float radius);
  std::vector<Destructible*> GetDestructiblesInRadius(Vec2 position, float radius);
  /// Kills every zombie with a body closer than the radius, at its own position.
  void KillAndExplodeAllNearbyZombies(Vec2 position, float radius);

  int killedZombies = 0;
  int destroyedBoxes = 0;
  int destroyedDamage = 0;
  int coinsCollected = 0;
  int checkpointsPassed = 0;
  int sessionWinStreak = 0;
  float zombieDragMultiplier = 1;
  /// The coin pictures by amount, from the smallest.
  std::vector<CollectedCoin::CollectedCoinSprite> collectedCoinSprites;
  /// The spawned level; none before it is built.
  Ref<LevelManager> currentLevelManager;
  /// The run's avalanche, if the level has one.
  Ref<Doomwall> doomwall;
  Event<> playerWinEvent;
  Event<> playerReviveEvent;

  // The end of the run, as the display and the results read it. TODO(#5): the run rules set these.

  /// Why the run is ending.
  DeathCondition deathCondition = DeathCondition::None;
  /// Energy was paid when the run started, so the run chest costs none.
  bool didUseEnergyForLevel = false;
  bool isChallenge = false;
  /// The boosters of this run, in the order they were switched on.
  std::vector<BoosterType> activeBoosters() const { return _activeBoosters; }
  bool HasActiveBoosters() const { return !_activeBoosters.empty(); }
  bool IsBoosterActive(BoosterType type) const;
  void DeactivateBooster(BoosterType type);
  /// Where the level starts. TODO(#5): the level manager's start point; until it has one, the level's origin.
  Vec2 startPoint() const;
  /// Switches the level's objects off once the results cover it. TODO(#5): the run rules' version.
  void DisableLevelObjects();

  /// The level is built and the run has begun. TODO(#5): the level's instantiation sets it and raises the event.
  bool hasLevelSpawned = false;
  Event<> levelStartEvent;

  /// The losses in a row after which the garage offers help.
  std::shared_ptr<IntVariable> loseStreakHelp;
  Event<> levelUnlockedEvent;

 private:
  void PickGameLevel();
  bool TrySelect(const LevelHandOver& choice);
  void SelectMainLevel(int number, int spawn, std::string_view reason);
  void DeliverCargo();
  void ReportUnlock();

  std::shared_ptr<SimpleLevelSet> _levelSetTemplate;
  std::shared_ptr<SimpleLevelSet> _eventSetTemplate;

  std::shared_ptr<SimpleLevelSet> _mainLevelSet;
  std::optional<LevelProgress> _progress;
  StoredBoosters _boosters;
  std::vector<BoosterType> _activeBoosters;
};

}  // namespace sv
