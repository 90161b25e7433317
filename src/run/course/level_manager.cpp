/*
 * Sets a level up once on creation (sky, checkpoints, rows for the segments), then each frame
 * switches segments around the boulder's x and watches for the best distance being passed.
 * Progress, its inverse and the interpolated row values all rest on the list from ProgressPoints,
 * which is rebuilt on each call and so follows points that move or go away. LoadGameLevel has to
 * come before Initialize, because Initialize hands the rows out. Entity walks and cargo counts
 * read lists of references that may have gone null, so the code tests entries before using them.
 */
#include "run/course/level_manager.h"

#include <algorithm>
#include <cmath>

#include "core/json.h"
#include "core/pool/particle_pool.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/text/world_label.h"
#include "run/course/level_checkpoint.h"
#include "run/course/level_chest.h"
#include "run/course/level_segment.h"
#include "run/course/parallax_manager.h"
#include "run/course/spawn_point.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_animator.h"
#include "world/enemies/drone_boss.h"
#include "world/enemies/zombie.h"
#include "world/enemies/zombie_wall.h"
#include "world/objects/building_manager.h"
#include "world/objects/destructible.h"
#include "world/objects/level_cargo_pickup.h"
#include "world/themes/sky_controller.h"

namespace sv {
namespace {

constexpr int BEST_DISTANCE_FIREWORKS = 6;
constexpr int FINISH_LINE_EXPLOSIONS = 10;

float XOf(const Ref<Node>& node) { return node ? node->transform().position().x : 0; }

// Gives null for a culled entry or a segment that is off in the hierarchy. The list is picked by a
// template argument, so each instance is a plain function that an EntityWalk can be given.
template <class T, std::vector<Ref<T>> LevelSegment::*list>
const std::vector<Ref<T>>* ListOfActive(const Ref<LevelSegment>& segment) {
  const LevelSegment* live = segment.get();
  return live && live->node().activeInHierarchy() ? &(live->*list) : nullptr;
}

std::pair<float, float> IncrementAndMultiplier(const Json& json, const char* name) {
  const auto found = json.find(name);
  if (found == json.end() || !found->is_object()) return {0, 1};
  const auto inc = found->find("inc");
  const auto mult = found->find("mult");
  // The types are tested before get, so a string or a missing half falls back to (0, 1). With
  // "inc" 2 and no "mult" the result is (0, 1), not (2, 1).
  if (inc == found->end() || mult == found->end() || !inc->is_number() || !mult->is_number()) return {0, 1};
  return {inc->get<float>(), mult->get<float>()};
}

LayerMask HillLayer() { return LayerMask(Layer::Named("Hill")); }

}  // namespace

SV_COMPONENT(LevelManager);

void LevelManager::Describe(Fields& fields) {
  fields("theme", theme);
  fields("doomwallSpeedMod", doomwallSpeedMod);
  fields("fuelConsumptionMod", fuelConsumptionMod);
  fields("goal", goal);
  fields("eBoulder", eBoulder);
  fields("enemyTag", enemyTag);
  fields("damageGoal", damageGoal);
  fields("killGoal", killGoal);
  fields("coinGoal", coinGoal);
  fields("numCargoPickup", numCargoPickup);
  fields("boss", boss);
  fields("polePositionDisplay", _polePositionDisplay);
  fields("polePositionAnimator", _polePositionAnimator);
  fields("segments", segments);
  fields("checkpoints", checkpoints);
  fields("spawnPoints", spawnPoints);
  fields("finishLine", finishLine);
  fields("mapInfo", mapInfo);
  fields("mapColor", mapColor);
  fields("canOptimize", _canOptimize);
}

void LevelManager::Validate() {
  const std::vector<float> points = ProgressPoints();
  // Equal neighbours pass. An empty checkpoint repeats the x before it, so a start at 0,
  // checkpoints at 50 and empty, and a finish at 90 give 0, 50, 50, 90, which is sorted.
  if (!std::ranges::is_sorted(points))
    throw std::runtime_error("the start, checkpoints and finish must run left to right");
}

void LevelManager::OnCreate() {
  // The hill's collider is made from its authored points once, so nothing stops it being rebuilt here.
  LoadGameLevel();
  Initialize();
}

void LevelManager::LoadGameLevel() {
  if (gameLevel) return;
  if (const LevelController* levels = LevelController::instance()) gameLevel = levels->selectedGameLevel;
}

void LevelManager::Initialize() {
  if (_isInitialized) return;
  if (spawnPoints.empty())
    Log::Error("[LevelManager] {} has no spawn point, so it starts at its origin", node().name());
  // The sky's number is one below the theme's: Snow, which is 1, gives 0.
  if (SkyController* sky = SkyController::instance()) sky->SetSky(static_cast<int>(theme) - 1);

  for (size_t i = 0; i < checkpoints.size(); ++i) {
    if (!checkpoints[i]) continue;
    // Numbered from 0 by place in the list, empty entries included, so checkpoint i lies at
    // progress i + 1.
    checkpoints[i]->SetupCheckpoint(static_cast<int>(i));
    MoveUnderRoot(checkpoints[i]->node());
  }
  for (size_t i = 0; i < segments.size(); ++i) {
    if (!segments[i] || !gameLevel) continue;
    // Rows go to segments by index. A segment beyond the last row is logged and stays without one,
    // while the others are still set up.
    if (i < gameLevel->spawns.size()) {
      segments[i]->SetupLevelSpawn(gameLevel->spawns[i]);
    } else {
      Log::Error("[LevelManager] {} has more segments than the level has rows", node().name());
    }
  }
  for (const Ref<SpawnPoint>& spawn : spawnPoints) {
    if (spawn) MoveUnderRoot(spawn->node());
  }

  // Set before the event is raised, so a listener that asks isInitialized() gets true.
  _isInitialized = true;
  EventInitialize.Raise();
}

// Checkpoints and spawn points stay where they are when their segment is switched off or culled.
void LevelManager::MoveUnderRoot(Node& point) {
  // A point directly under the root, or one with no segment above it, keeps its parent.
  if (point.parent() != &node() && point.parent() && point.parent()->GetComponentInParent<LevelSegment>()) {
    point.SetParent(&node());
  }
}

void LevelManager::Start() {
  if (Boulder* boulder = Boulder::Instance()) boulder->animator().DebrisColour(static_cast<int>(theme));

  ParallaxManager* parallax = ParallaxManager::Instance();
  if (!parallax) {
    // Instance() is null until the parallax manager's own Start has run, so one that has not
    // started yet is looked up by its node's name.
    if (Node* named = Scenes::FindNode("ParallaxManager")) parallax = named->GetComponent<ParallaxManager>();
  }
  if (parallax) parallax->InstantiateParallax(static_cast<int>(theme));

  pickups.clear();
  // Inactive pickups are gathered too, since one may sit in a segment that is switched off at this
  // moment.
  for (LevelCargoPickup* pickup : node().GetComponentsInChildren<LevelCargoPickup>(Include::Inactive)) {
    pickups.emplace_back(pickup);
  }

  const LevelController* levels = LevelController::instance();
  // Starting as true keeps the fireworks off for the whole run, because FrameStep fires them only
  // while this is false. That is the case without a controller or with a best distance of -999 or
  // less.
  _hasExceededBestDistance = !levels || levels->bestDistanceX <= -999;
}

float LevelManager::BoulderX() const {
  const Boulder* boulder = Boulder::Instance();
  return boulder ? boulder->transform().position().x : 0;
}

void LevelManager::FrameStep() {
  if (isRace()) TrackPolePosition();
  const Boulder* boulder = Boulder::Instance();
  if (!boulder) return;
  const float x = boulder->transform().position().x;
  if (_canOptimize && !segments.empty()) CullSegments(x);

  const LevelController* levels = LevelController::instance();
  if (!_hasExceededBestDistance && levels && x > levels->bestDistanceX) {
    if (const Node* line = levels->bestScoreLine.get()) SpawnBestDistanceFireworks(line->transform().position());
    // Set even when there is no line to fire at, so passing the best distance is handled once and
    // not on every later frame.
    _hasExceededBestDistance = true;
  }
}

// For a segment from 100 to 200, it is off up to x = 90, on between 90 and 210, and off again from
// 210. Past 300 it is destroyed, or merely kept off if the level's kind does not allow destroying.
void LevelManager::CullSegments(float x) {
  for (Ref<LevelSegment>& entry : segments) {
    LevelSegment* segment = entry.get();
    // A segment that has not gathered its contents is left alone: SetupReferences takes in active
    // objects, so switching the segment off first could leave its lists empty.
    if (!segment || !segment->hasSetupReferences()) continue;
    const Vec2 bounds = segment->xBounds();
    if (x > bounds.y + LEVEL_BOUNDS_DESTROY_DISTANCE) {
      if (canDestroySegmentsOnOptimize()) {
        // The entry is emptied, not erased, so the loop goes on undisturbed and the other segments
        // keep their indices.
        entry = nullptr;
        DestroySegment(*segment);
      } else {
        segment->SetSegmentActive(false);
      }
    } else if (x > bounds.x - LEVEL_BOUNDS_CHECK_EXTENSION) {
      segment->SetSegmentActive(x < bounds.y + LEVEL_BOUNDS_CHECK_EXTENSION);
    } else {
      segment->SetSegmentActive(false);
    }
  }
}

void LevelManager::DestroySegment(LevelSegment& segment) { Destroy(segment.node()); }

Node* LevelManager::startPoint() const {
  return spawnPoints.empty() || !spawnPoints.front() ? nullptr : &spawnPoints.front()->node();
}

// The result has checkpoints.size() + 2 entries, and callers index it on that basis: entry 0 is
// the start, entry k is checkpoint k - 1, the last is the finish. Anything empty repeats the entry
// before it, and a missing start counts as 0.
std::vector<float> LevelManager::ProgressPoints() const {
  std::vector<float> points;
  points.push_back(spawnPoints.empty() || !spawnPoints.front() ? 0 : XOf(spawnPoints.front()->node()));
  for (const Ref<LevelCheckpoint>& checkpoint : checkpoints) {
    points.push_back(checkpoint ? checkpoint->transform().position().x : points.back());
  }
  points.push_back(finishLine ? XOf(finishLine) : points.back());
  return points;
}

float LevelManager::ComputeBoulderProgress() const {
  const float x = BoulderX();
  const std::vector<float> points = ProgressPoints();
  const float start = points.front();
  const float finish = points.back();
  const int n = static_cast<int>(checkpoints.size());
  if (x > finish) return static_cast<float>(n + 1);
  if (x < start) return 0;
  // Searched from the right, so where points coincide the later one wins. With points 0, 100, 300,
  // 400 and x = 200, b = 2 fails, b = 1 holds, and the result is 1 + 0.5 = 1.5.
  for (int b = n; b >= 0; --b) {
    if (x >= points[b]) return static_cast<float>(b) + InverseLerp(points[b], points[b + 1], x);
  }
  // Reached only if a NaN is involved, since any other x that passed the two checks above matches
  // at b = 0 at the latest.
  Log::Error("[LevelManager] ComputeBoulderProgress - Something went wrong.");
  Log::Error("{} > {} > {}", x, start, finish);
  return 0;
}

float LevelManager::ComputeXFromProgress(float progress) const {
  const std::vector<float> points = ProgressPoints();
  const int n = static_cast<int>(checkpoints.size());
  if (progress <= 0) return points.front();
  if (progress >= static_cast<float>(n + 1)) return points.back();
  // points[k] is checkpoint k - 1, with the start before them and the finish after.
  const float whole = std::floor(progress);
  // With points 0, 100, 300, 400, a progress of 1.5 takes 100 and 300 and gives 200, and 2.25
  // takes 300 and the finish and gives 325. For a whole number both ends are the same point and
  // the fraction is 0.
  const float from = progress < 1 ? points.front() : points[static_cast<int>(whole)];
  const float to = progress >= static_cast<float>(n) ? points.back() : points[static_cast<int>(std::ceil(progress))];
  return LerpUnclamped(from, to, progress - whole);
}

float LevelManager::ComputeDifficultyScale(const GameLevel& level, const Transform& entity) const {
  return ComputeLevelProperty(level, entity, GetDifficultyScale, GetDifficultyScaleFromJSON);
}

float LevelManager::ComputeCoinMultiplier(const GameLevel& level, const Transform& entity) const {
  return ComputeLevelProperty(level, entity, GetCoinMultiplier, GetCoinMultiplierFromJSON);
}

float LevelManager::GetDifficultyScale(const LevelSpawn& spawn) { return spawn.difficultyRating; }
float LevelManager::GetCoinMultiplier(const LevelSpawn& spawn) { return spawn.coinMultiplier; }

std::pair<float, float> LevelManager::GetDifficultyScaleFromJSON(const Json& json) {
  return IncrementAndMultiplier(json, "difficulty");
}

std::pair<float, float> LevelManager::GetCoinMultiplierFromJSON(const Json& json) {
  return IncrementAndMultiplier(json, "coinMultiplier");
}

// Take rows with the values 1, 2 and 4, a start at 0, one checkpoint at 100 and the finish at 300.
// At x = 50 rows 0 and 1 blend halfway to 1.5; at x = 200 rows 1 and 2 blend halfway to 3.
float LevelManager::ComputeLevelProperty(const GameLevel& /*level*/, const Transform& entity,
                                         const RowReader& getFromLevel, const JsonReader& /*getFromJSON*/) const {
  if (!gameLevel || gameLevel->spawns.empty()) return 1;
  const std::vector<LevelSpawn>& rows = gameLevel->spawns;
  // Short of rows, the last one stands for those that are missing.
  const auto row = [&](int index) { return getFromLevel(rows[std::min<size_t>(index, rows.size() - 1)]); };
  const std::vector<float> points = ProgressPoints();
  const float start = points.front();
  const float finish = points.back();
  const float x = entity.position().x;
  if (x < start) return row(0);
  if (x > finish) return row(static_cast<int>(rows.size()) - 1);

  // The index of the last checkpoint left of x, or -1 before the first, and a is where that
  // stretch begins. Row idx + 1 therefore belongs to the left end of the stretch.
  int idx = -1;
  float a = start;
  for (const Ref<LevelCheckpoint>& checkpoint : checkpoints) {
    // An empty checkpoint takes the x of the one before but still advances idx, so the rows after
    // it keep their places.
    const float c = checkpoint ? checkpoint->transform().position().x : a;
    if (c < x) {
      ++idx;
      a = c;
    } else if (x < c) {
      return Lerp(row(idx + 1), row(idx + 2), (x - a) / (c - a));
    }
  }
  // The last stretch blends towards the last row, however many there are: with five rows and one
  // checkpoint it runs from row 1 to row 4. The test for finish == a avoids 0 / 0 when start and
  // finish share one x.
  return Lerp(row(idx + 1), row(static_cast<int>(rows.size()) - 1), finish == a ? 1 : (x - a) / (finish - a));
}

// The walk refers to this manager's own vectors, so it must not outlive the manager.
EntityWalk<Zombie> LevelManager::GetZombieEnumerable() const {
  return {segments, ListOfActive<Zombie, &LevelSegment::zombies>, &globalZombies};
}

EntityWalk<BuildingManager> LevelManager::GetBuildingsEnumerable() const {
  return {segments, ListOfActive<BuildingManager, &LevelSegment::buildings>, &globalBuildings};
}

EntityWalk<Destructible> LevelManager::GetDestructiblesEnumerable() const {
  return {segments, ListOfActive<Destructible, &LevelSegment::destructibles>, &globalDestructibles};
}

EntityWalk<ZombieWall> LevelManager::GetZombieWallEnumerable() const {
  // Zombie walls have no global list, so the walk covers the active segments alone.
  return {segments, ListOfActive<ZombieWall, &LevelSegment::zombieWalls>, nullptr};
}

void LevelManager::DisableAllZombies() {
  const auto disable = [](const std::vector<Ref<Zombie>>& zombies) {
    for (const Ref<Zombie>& zombie : zombies) {
      if (zombie) zombie->node().SetActive(false);
    }
  };
  // Goes through the lists directly, because GetZombieEnumerable would leave out the segments that
  // are switched off.
  for (const Ref<LevelSegment>& segment : segments) {
    if (segment) disable(segment->zombies);
  }
  disable(globalZombies);
}

int LevelManager::CountCargoPickup() const {
  return static_cast<int>(
      std::ranges::count_if(pickups, [](const Ref<LevelCargoPickup>& pickup) { return pickup && pickup->isPickedUp; }));
}

void LevelManager::ForcePickupAllCargo() {
  for (const Ref<LevelCargoPickup>& pickup : pickups) {
    if (pickup) pickup->isPickedUp = true;
  }
}

void LevelManager::ExplodeFinishLine() { StartRoutine(ExplosionsCoroutine()); }

Routine LevelManager::ExplosionsCoroutine() {
  const LevelController* levels = LevelController::instance();
  // When there is a controller its finish line decides, even if that is null; this level's own
  // serves only without a controller.
  const Node* finish = levels ? levels->finishLine() : finishLine.get();
  if (!finish) co_return;
  // The position is copied before the first wait, so the finish node is not touched again if it
  // goes away meanwhile. For a finish at x = 200 the ten casts fall at 190 to 199.
  Vec2 point = finish->transform().position() - Vec2(10, 0);
  for (int step = 0; step < FINISH_LINE_EXPLOSIONS; ++step) {
    const std::optional<Hit> hit = Physics::Raycast(point, Vec2(0, -1), UNLIMITED, HillLayer());
    if (hit && hit->collider->node().tag() == "Hill") {
      ParticlePool::InstantiateParticles("FX/Explosion-FinishLine", hit->point);
      // The next ray starts 5 above this hit, which lets the chain follow the slope up or down.
      // Ground that rises by more than 5 within the next metre would leave the ray starting below
      // it.
      point = hit->point + Vec2(0, 5);
      // The wait follows an explosion only; a cast that misses moves straight on to the next x.
      co_await Seconds(0.1f);
    }
    point.x += 1;
  }
}

void LevelManager::SpawnBestDistanceFireworks(Vec2 position) {
  for (int i = 0; i < BEST_DISTANCE_FIREWORKS; ++i) {
    const Vec2 origin = position + Vec2(Random::Range(-2.0f, 22.0f), 0);
    // A ray that finds no hill yields no rocket, so BEST_DISTANCE_FIREWORKS is an upper limit.
    if (const std::optional<Hit> hit = Physics::Raycast(origin, Vec2(0, -1), UNLIMITED, HillLayer())) {
      ParticlePool::InstantiateParticles("FX/FireworkCheckpoint", hit->point);
    }
  }
}

void LevelManager::TrackPolePosition() {
  const LevelController* levels = LevelController::instance();
  if ((levels && levels->hasGameEnded) || !eBoulder) return;
  // A tie counts as leading. As `first` begins as false, a boulder that is level or ahead on the
  // first tracked frame plays "up" at once.
  const bool leads = eBoulder->transform().position().x <= BoulderX();
  if (_polePositionDisplay) _polePositionDisplay->SetText(leads ? "1ST" : "2ND");
  if (leads != first && _polePositionAnimator) _polePositionAnimator->Trigger(leads ? "up" : "down");
  first = leads;
}

CourseSurvey LevelManager::Survey() const {
  CourseSurvey survey{.isRace = isRace()};
  const std::vector<float> points = ProgressPoints();
  survey.startX = points.front();
  survey.finishX = points.back();
  // Dropping the first and last entries leaves the checkpoints. The list has at least two entries,
  // so the range is valid even without checkpoints.
  survey.checkpointXs.assign(points.begin() + 1, points.end() - 1);
  if (const LevelChest* chest = node().GetComponentInChildren<LevelChest>(Include::Inactive)) {
    survey.levelChestKey = chest->GetPlayerPrefID();
  }
  return survey;
}

}  // namespace sv
