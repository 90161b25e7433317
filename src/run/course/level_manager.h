#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/json_fwd.h"
#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "run/course/entity_walk.h"
#include "run/course/map_info.h"
#include "run/levels/course_survey.h"
#include "run/levels/level_goal.h"

namespace sv {

class Animator;
class BuildingManager;
class Destructible;
class DroneBoss;
class GameLevel;
class LevelCargoPickup;
class LevelCheckpoint;
class LevelSegment;
class SpawnPoint;
class WorldLabel;
class Zombie;
class ZombieWall;
struct LevelSpawn;

/// The root of a level's template: its goal, segments, checkpoints, spawn points and finish line. It switches its
/// segments on and off by the boulder's distance, turns the boulder's x into progress through the level and back, and
/// gives the difficulty and coin values of the level's rows at any point.
///
/// A plain level has all its segments in the template, each with the row of its own position, so it has no more
/// segments than rows, and at least one row more than checkpoints.
class LevelManager : public Component, public Surveyable {
 public:
  /// Added on both sides of a segment's x range when deciding whether it is active, in metres.
  static constexpr float LEVEL_BOUNDS_CHECK_EXTENSION = 10;
  /// How far past its right end a segment is culled for good, in metres.
  static constexpr float LEVEL_BOUNDS_DESTROY_DISTANCE = 100;

  /// The look of a level: its sky, backdrop and the colour of the boulder's debris.
  enum class Theme { Snow = 1, SnowSunset, GreenHills, Scrapyard, GreenIceHills, CherryBlossoms, SandyDesert, Lava };

  /// Reads a row into a value.
  using RowReader = std::function<float(const LevelSpawn&)>;
  /// Reads the level's custom data into an (increment, multiplier) pair.
  using JsonReader = std::function<std::pair<float, float>(const Json&)>;

  void Describe(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;
  void Start() override;
  void Update() override { FrameStep(); }
  CourseSurvey Survey() const override;

  virtual bool isInfinite() const { return false; }
  virtual bool canDestroySegmentsOnOptimize() const { return true; }
  /// Once; later calls do nothing. It runs while the copy of the template is being made.
  virtual void Initialize();
  /// 0 at the start point, k at checkpoint k, and n + 1 at and past the finish for n checkpoints.
  virtual float ComputeBoulderProgress() const;
  /// The world x of a progress value: the inverse of the above between the start and the finish.
  virtual float ComputeXFromProgress(float progress) const;
  /// Row 0 gives the value at the start point, row k at checkpoint k; in between it is interpolated by x. The JSON
  /// reader serves the streamed kinds.
  virtual float ComputeLevelProperty(const GameLevel& level, const Transform& entity, const RowReader& getFromLevel,
                                     const JsonReader& getFromJSON) const;

  /// The level argument is not consulted: the values come from this level's own rows.
  float ComputeDifficultyScale(const GameLevel& level, const Transform& entity) const;
  float ComputeCoinMultiplier(const GameLevel& level, const Transform& entity) const;
  static float GetDifficultyScale(const LevelSpawn& spawn);
  static float GetCoinMultiplier(const LevelSpawn& spawn);
  /// The numbers under "difficulty" or "coinMultiplier" if both "inc" and "mult" are there, otherwise (0, 1).
  static std::pair<float, float> GetDifficultyScaleFromJSON(const Json& json);
  static std::pair<float, float> GetCoinMultiplierFromJSON(const Json& json);

  /// Takes the level controller's selected level while it has none.
  void LoadGameLevel();
  bool isInitialized() const { return _isInitialized; }
  bool isRace() const { return goal == LevelGoal::Race; }
  /// Null on a level without spawn points, which is a data error.
  Node* startPoint() const;

  /// What lives in the active segments, then in the global list; destroyed entries are passed over. Each walk reads
  /// the lists afresh and copies nothing, so objects may be added during it.
  EntityWalk<Zombie> GetZombieEnumerable() const;
  EntityWalk<BuildingManager> GetBuildingsEnumerable() const;
  EntityWalk<Destructible> GetDestructiblesEnumerable() const;
  EntityWalk<ZombieWall> GetZombieWallEnumerable() const;
  /// Switches off every zombie of every segment, active or not, and the global ones.
  void DisableAllZombies();

  int CountCargoPickup() const;
  bool DidDropoffAllCargo() const { return CountCargoPickup() >= numCargoPickup; }
  void ForcePickupAllCargo();

  /// A chain of explosions down the slope that leads to the finish line.
  void ExplodeFinishLine();
  Routine ExplosionsCoroutine();
  /// Six rockets on the hill around and ahead of `position`.
  void SpawnBestDistanceFireworks(Vec2 position);
  /// Shows "1ST" or "2ND" by where the rival is.
  void TrackPolePosition();
  void DestroySegment(LevelSegment& segment);
  /// Culling stays off while slow motion plays, so nothing vanishes from a slowed view.
  void SetCanOptimize(bool canOptimize) { _canOptimize = canOptimize; }

  Theme theme = Theme::Snow;
  float doomwallSpeedMod = 1;
  float fuelConsumptionMod = 1;
  LevelGoal goal = LevelGoal::Sprint;
  /// The rival boulder of a race.
  Ref<Node> eBoulder;
  /// The rival's name tag; the race texts copy it.
  Ref<WorldLabel> enemyTag;
  int damageGoal = 0;
  int killGoal = 0;
  int coinGoal = 0;
  int numCargoPickup = 0;
  /// Every cargo pickup under the root, gathered at the start.
  std::vector<Ref<LevelCargoPickup>> pickups;
  Ref<DroneBoss> boss;
  bool first = false;
  /// In level order. An entry is emptied when its segment is culled for good.
  std::vector<Ref<LevelSegment>> segments;
  /// By rising x.
  std::vector<Ref<LevelCheckpoint>> checkpoints;
  /// The first is the level's start.
  std::vector<Ref<SpawnPoint>> spawnPoints;
  /// The run ends when the boulder's x reaches its x.
  Ref<Node> finishLine;
  /// The level's course and the colour of its travelled part, for the run's map line.
  MapInfo mapInfo;
  Color mapColor = Color::White();
  std::vector<Ref<Zombie>> globalZombies;
  std::vector<Ref<BuildingManager>> globalBuildings;
  std::vector<Ref<Destructible>> globalDestructibles;
  /// Whose rows give the values; none outside a run.
  const GameLevel* gameLevel = nullptr;
  Event<> EventInitialize;

 protected:
  /// The plain kind's frame: pole position, culling and the best-distance fireworks.
  void FrameStep();
  void CullSegments(float x);
  float BoulderX() const;

  bool _hasExceededBestDistance = false;
  bool _canOptimize = true;
  bool _isInitialized = false;

 private:
  /// The start, the checkpoints and the finish, by x.
  std::vector<float> ProgressPoints() const;
  void MoveUnderRoot(Node& node);

  Ref<WorldLabel> _polePositionDisplay;
  Ref<Animator> _polePositionAnimator;
};

}  // namespace sv
