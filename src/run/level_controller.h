#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/controllers/base_controller.h"
#include "economy/booster_type.h"
#include "run/continue_type.h"
#include "run/levels/death_condition.h"
#include "run/levels/level_goal.h"
#include "run/levels/results_tip.h"
#include "run/progress/level_progress.h"
#include "run/progress/run_modifiers.h"
#include "run/progress/stored_boosters.h"
#include "ui/localization/text_id.h"
#include "ui/screens/screen_type.h"
#include "world/objects/collected_coin.h"

namespace sv {

class Destructible;
class Doomwall;
class EventInfo;
class FloatVariable;
class GameLevel;
class IntVariable;
class LevelChest;
class LevelManager;
class ParticleSystem;
class SpawnPoint;
class StringVariable;
class Transform;
class Zombie;
struct LevelHandOver;

/// The way to the campaign: its levels, the player's progress, and the level that this scene plays or would play.
/// Each scene load makes a new one; what must last is in the save. See also `Streaks` and `WeaponSlotUnlocks`.
class LevelController : public GenericBaseController<LevelController> {
 public:
  /// The number of a level that is not in the main set.
  static constexpr int EVENT_LEVEL_NUMBER = 0;
  static constexpr std::string_view LEVEL_START_TIME_KEY = "LEVEL_START_TIME";
  static constexpr std::string_view LIFETIME_NUM_CONTINUES_KEY = "LIFETIME_NUM_CONTINUES";

  void Describe(Fields& fields) override;
  int priority() const override { return 10; }
  void Initialize() override;

  // The levels.

  /// The same for this controller's whole life, even if a new sheet arrives.
  const SimpleLevelSet& mainLevelSet();
  /// Always the built-in one.
  const SimpleLevelSet& eventLevelSet() const { return *_eventSetTemplate; }
  /// Called when a new event package has arrived. The event levels come with the build, so there is nothing to reload.
  static void ReloadEventLevelSet() {}
  int maxLevelCount();
  const GameLevel& GetLastUnlockedGameLevel();

  // The player's progress.

  /// Read from the save if it is wanted before `Initialize`.
  LevelProgress& progress();
  StoredBoosters& boosters() { return _boosters; }
  /// The event that an event run plays: the events controller's current one, or null.
  static std::shared_ptr<EventInfo> currentEvent();
  /// For a new event: its level's checkpoints pay again. Works with or without a controller in the scene.
  static void ClearEventLevelRewards();
  static std::vector<int> GetSavedUnlockedLevels() { return LevelRecord::GetSavedUnlockedLevels(); }
  static std::vector<float> GetSavedLevelProgress() { return LevelRecord::GetSavedLevelProgress(); }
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
  // Targets: those that exist, are alive and active, in the level manager's order.

  /// Within the radius.
  std::vector<Zombie*> GetZombiesInRadius(Vec2 position, float radius);
  std::vector<Destructible*> GetDestructiblesInRadius(Vec2 position, float radius);
  /// In an arc of `arcAngle` degrees about `forward`, up to `maxDistance` away.
  std::vector<Zombie*> GetZombiesInAngle(Vec2 position, Vec2 forward, float arcAngle, float maxDistance);
  /// Between two angles from the x axis, counter-clockwise; the arc may wrap past 360.
  std::vector<Zombie*> GetZombiesInAngle(Vec2 position, float startAngle, float endAngle, float maxDistance);
  std::vector<Destructible*> GetDestructiblesInAngle(Vec2 position, Vec2 forward, float arcAngle, float maxDistance);
  std::vector<Destructible*> GetDestructiblesInAngle(Vec2 position, float startAngle, float endAngle,
                                                     float maxDistance);
  /// The nearest, the first of equals; none beyond `maxDistance`.
  Zombie* GetClosestZombie(Vec2 position, float maxDistance = UNLIMITED);
  /// Kills every zombie with a body closer than the radius, at its own position.
  void KillAndExplodeAllNearbyZombies(Vec2 position, float radius);
  /// Deals every block near the boulder its whole strength, as a continue does.
  void KillAndExplodeAllNearbyStructures(Vec2 position, float radius);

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

  /// The losses in a row after which the garage offers help.
  std::shared_ptr<IntVariable> loseStreakHelp;
  Event<> levelUnlockedEvent;

  // Starting a run. Each of these writes the hand-over and reloads the scene behind the cover; while the screens
  // are switching they do nothing at all.

  void RestartSpecificLevel(int levelNumber, int spawnNumber, float delay);
  void RestartSelectedLevel(float delay) { RestartSpecificLevel(selectedLevelNumber, selectedLevelSpawn, delay); }
  void RestartNextSpawn(float delay) { RestartSpecificLevel(selectedLevelNumber, selectedLevelSpawn + 1, delay); }
  /// A completed level from 3 on that is no race. False, with nothing stored, when there is none.
  bool RestartRandomLevel(float delay);
  /// Of the event level set, for the endgame.
  void RestartEndGameLevel(float delay);
  /// The event's level, on the event's course.
  void RestartEventLevel(const EventInfo& info, float delay);
  /// The level number that a challenge plays, if any level qualifies.
  std::optional<int> PickChallengeLevel();

  // The run's level.

  /// Builds the selected level (or the tutorial's), places the boulder and starts the run. A level that cannot be
  /// built is logged and the player goes back to the hub.
  void InstantiateLevel(bool loadAsync, bool isFirstLevel, std::function<void()> onSpawnComplete);
  LevelManager* GetSpawnedLevelManager() const;
  /// Where the level starts; the origin without a level manager.
  Vec2 startPoint() const;
  /// Null without a level manager.
  Node* finishLine() const;
  bool currentLevelRacing() const;

  std::vector<BoosterType> activeBoosters() const { return _activeBoosters; }
  bool IsBoosterActive(BoosterType type) const;
  bool HasActiveBoosters() const { return !_activeBoosters.empty(); }
  void DeactivateBooster(BoosterType type);

  /// Of the next level to complete, or of the last level once all are.
  float GetCurrentLevelDifficulty();
  /// The level at the place of the number of levels completed, or the last one; nothing in an empty set.
  const GameLevel* NextLevelToComplete();

  /// The run's modifiers. Only the drag and the coins are applied; the rest are held.
  float zombieHpMultiplier() const { return _modifiers.zombieHpMultiplier; }
  float destructibleHpMultiplier() const { return _modifiers.destructibleHpMultiplier; }
  float zombieDamageMultiplier() const { return _modifiers.zombieDamageMultiplier; }
  float coinRewardMultiplier() const { return _modifiers.coinRewardMultiplier; }
  int coinRewardBonus() const { return _modifiers.coinRewardBonus; }

  std::string firstLevelPath;
  /// Played in place of the selected level when set: a switch for testing.
  Ref<Node> forceLevelPrefab;
  Ref<Node> doomwallPrefab;
  Ref<Node> bestScoreLinePrefab;

  Ref<SpawnPoint> activeSpawnPoint;
  /// Checkpoints that lie before the spawn point.
  int spawnPointSegment = 0;
  float bestDistanceX = -1000;
  Ref<Node> bestScoreLine;
  Ref<Node> doomwallObject;
  bool hasLevelSpawned = false;
  /// Energy was paid when the run started, so the run chest costs none.
  bool didUseEnergyForLevel = false;
  bool isChallenge = false;
  /// A booster sack of the level has been picked up.
  bool isBoosterPickedUp = false;
  Event<> EventBoostersActivate;
  Event<> levelStartEvent;

  // The rules in play.

  static constexpr float EXPLODE_RADIUS = 15;
  static constexpr float FRAME_TRACKING_INIT_DELAY = 2;
  static constexpr float TIME_PER_FRAME_CHECK = 1;

  void Update() override;
  /// Keeps a record of a run that the player may never come back to.
  void OnCreate() override;
  /// In checkpoints, from the level manager; 0 without one.
  float ComputeLevelCompletionProgress() const;
  /// From 0 at the start to 1 at the finish line, and beyond; 0 without a finish line.
  float ComputeAbsoluteLevelCompletionProgress() const;
  float ComputeDistanceTravelledInfiniteLevel() const;
  /// The run's counters beside the level's goals; the goals are 0 without a level.
  GoalCounts goalCounts() const;
  float lastGameAverageFPS() const;
  void CheckpointFireworks();
  /// Despite its name, switches every zombie off, as it always has.
  void ActivateAllZombies();
  /// Does nothing.
  void UpdateCheat() {}
  /// The level's hidden chest, once the boulder has found it in this run.
  Ref<LevelChest> collectedLevelChest;
  /// Closes the combos whose time is up; also by itself each frame.
  void CheckForKillCombos(float deltaTime);

  int jumpsThisLevel = 0;

  std::vector<TextId> zombiePhrasesLocIds, boxPhrasesLocIds;
  float maxZombieKillInterval = 0.5f, maxBoxKillInterval = 0.5f;
  int minZombieKillCount = 5, minBoxKillCount = 5;
  int perZombieComboKillCoinReward = 10, perBoxComboKillCoinReward = 10;
  int currentZombieKillCount = 0, currentBoxKillCount = 0;
  float zombieKillComboTimeLeft = 0, boxKillComboTimeLeft = 0;
  /// Scaled times of the recent kills.
  std::vector<float> zombieKillTimes;
  /// The most kills that lie within 3 s of each other, as last reported.
  int quickKills = 0;
  std::shared_ptr<FloatVariable> disableZombiesByDistance;
  std::vector<Ref<ParticleSystem>> checkpointFireworks;

  // Death and continue.

  /// After the boulder's death delay, with `deathCondition` set.
  void GameOver();
  void ContinueGame();
  bool hasContinued() const { return _numContinues > 0; }
  ContinueType currentContinueType() const { return _currentContinueType; }
  int numContinues() const { return _numContinues; }

  /// Why the run is ending.
  DeathCondition deathCondition = DeathCondition::None;
  float deathFuelLevel = 0;
  /// The least completion fraction at which a continue is offered.
  float showContinueForProgress = 0;
  bool canContinue = true;

  // The end.

  /// Wins or loses by the goal. Does nothing once the run has left `GameRunning`.
  void EndGame();
  /// The finish is reached and the goal's count is met.
  bool DidWinGame() const;
  /// The goal's own count (damage, kills, cargo, the boss), whatever the distance.
  bool IsGoalMet() const;
  /// A goal that counts something has its count, so a loss is not that goal's failure.
  bool IsCountMet() const;
  void WinGame();
  void LoseGame();
  /// On the endless level, for a player with a display name: the run's distance goes to its leaderboard.
  void PostEndlessScore(int score);
  void EndGameThenLoadScreen(bool saveCoinsFlag, ScreenType screen);
  void EndTutorialGame();
  /// Switches the level and the boulder off once the results cover them.
  void DisableLevelObjects();
  void AddLevelRewards(int levelNumber, float newProgress);
  void AddEventLevelRewards(float newProgress);
  /// Follows the level's goal and number.
  ResultsTip GetGameOverTip() const;
  /// Tells the results screen how far the run came, and which tip to give.
  void HandResultsOver(float oldProgress, float newProgress, float total, ResultsTip tip);
  static Event<>& EventGameEnd();

  bool hasGameEnded = false;
  float currentGameProgress = 0;
  bool didUnlockNewCheckpoint = false;
  int sessionLoseStreak = 0;
  bool animateProgressBarOnEndGame = false;
  float oldProgressValueForAnimation = 0;
  /// The main level whose progress the hub animates: the one the run played; -1 without one.
  int progressAnimationLevelNumber = -1;
  std::shared_ptr<StringVariable> endGameLeaderboardKey;
  Event<> playerDeadEvent;
  /// What the results show: the saved progress before the run, after it, and the level's total.
  float resultsOldProgress = 0, resultsNewProgress = 0, resultsTotalProgress = 0;
  ResultsTip resultsTip = ResultsTip::None;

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

  void Restart(float delay);
  void RestartGameImmediate();
  Routine ActuallyInstantiateLevel(bool loadAsync, bool isFirstLevel, std::function<void()> onSpawnComplete);
  void SetUpLevel(Node& level, const std::function<void()>& onSpawnComplete);
  void AbandonLevel(std::string_view reason);
  void PlaceBestScoreLine(float progress);
  void ActivateBoosters();
  void CullObjects();
  void SampleFrameRate();
  void ShowGameOverPopup();
  void UpdateProgressStreak(float oldProgress, float newProgress);
  void TryUnlockWeaponSlot(float newProgress);
  void FinishWin(float oldProgress, float newProgress, float total);
  void OnEndScreenChange();
  void OnApplicationPause(bool isPaused);
  void OnApplicationQuit();
  int AnalyticsLevelNumber() const;
  std::string AnalyticsWorldId() const;
  float TotalProgress() const;

  Node* StartNode() const;

  Ref<Node> _levelInstance;
  RunModifiers _modifiers;
  std::vector<BoosterType> _activeBoosters;

  float frameTrackingDelayTimeLeft = FRAME_TRACKING_INIT_DELAY;
  float timeLeftFrameCheck = TIME_PER_FRAME_CHECK;
  int numFramesInCheck = 0;
  int totalFramesInCheck = 0;
  int totalFrameChecks = 0;

  ContinueType _currentContinueType = ContinueType::None;
  int _numContinues = 0;
  bool _didContinue = false;
  int _gemsSpentForContinue = 0;

  int _analyticsLevelNumber = -1;
  std::string _analyticsAreaName;
  bool _isWin = false;
  std::string _lossReason;
  bool _isHandingOver = false;
};

}  // namespace sv
