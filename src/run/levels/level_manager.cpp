/*
 * Converts between x positions on a course and progress through it, and blends the level's row
 * values by position. Start, checkpoints and finish cut the course into stretches, and the
 * conversions rely on these lying in rising x. The row values come from `gameLevel`, so
 * `LoadGameLevel` has to find a level before they differ from 1.
 */
#include "run/levels/level_manager.h"

#include "engine/prelude.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/levels/spawn_point.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(LevelManager);

void LevelManager::Describe(Fields& fields) {
  fields("theme", theme);
  fields("doomwallSpeedMod", doomwallSpeedMod);
  fields("fuelConsumptionMod", fuelConsumptionMod);
  fields("goal", goal);
  fields("damageGoal", damageGoal);
  fields("killGoal", killGoal);
  fields("coinGoal", coinGoal);
  fields("numCargoPickup", numCargoPickup);
  fields("spawnPoints", spawnPoints);
  fields("checkpoints", checkpoints);
  fields("finishLine", finishLine);
  fields("levelChestKey", levelChestKey);
}

// A start or finish that is not set leaves the survey's default in place, while an unset
// checkpoint still takes its slot, with x 0, so later ones keep their index.
CourseSurvey LevelManager::Survey() const {
  CourseSurvey survey{.levelChestKey = levelChestKey, .isRace = isRace()};
  if (const Node* start = startPoint()) survey.startX = start->transform().position().x;
  if (finishLine) survey.finishX = finishLine->transform().position().x;
  for (const Ref<Node>& checkpoint : checkpoints) survey.checkpointXs.push_back(X(checkpoint));
  return survey;
}

Node* LevelManager::startPoint() const {
  return spawnPoints.empty() || !spawnPoints[0] ? nullptr : &spawnPoints[0]->node();
}

float LevelManager::X(const Ref<Node>& point) const { return point ? point->transform().position().x : 0; }

// A level that is already set is kept; without a controller the pointer stays null.
void LevelManager::LoadGameLevel() {
  if (gameLevel) return;
  if (LevelController* controller = LevelController::instance()) gameLevel = controller->selectedGameLevel;
}

// Whole part: the checkpoints passed. Fraction: the share of the current stretch. With the start
// at 0, checkpoints at 100 and 300 and the finish at 400, x = 150 gives 1 + 50 / 200 = 1.25.
float LevelManager::ComputeBoulderProgress() const {
  const Boulder* boulder = Boulder::Instance();
  const Node* start = startPoint();
  if (!boulder || !start || !finishLine) return 0;
  const float x = boulder->transform().position().x;
  const float s = start->transform().position().x;
  const float f = X(finishLine);
  const int n = static_cast<int>(checkpoints.size());
  if (x > f) return static_cast<float>(n + 1);
  if (x < s) return 0;

  std::vector<float> points{s};
  for (const Ref<Node>& checkpoint : checkpoints) points.push_back(X(checkpoint));
  points.push_back(f);
  // Searches from the last stretch back, so the first point at or below x opens the right one. x
  // is not below the start here, so b = 0 matches at the latest.
  for (int b = n; b >= 0; --b) {
    if (x < points[b]) continue;
    const float span = points[b + 1] - points[b];
    // Two points at the same x would divide by zero; such a stretch counts as not begun.
    return static_cast<float>(b) + (span == 0 ? 0 : Clamp01((x - points[b]) / span));
  }
  Log::Error("[LevelManager] ComputeBoulderProgress - Something went wrong.");
  Log::Info("{} > {} > {}", x, s, f);
  return 0;
}

// The inverse of `ComputeBoulderProgress`: on the same course 1.25 lies between checkpoints[0] at
// 100 and checkpoints[1] at 300, a quarter of the way, so 150.
float LevelManager::ComputeXFromProgress(float progress) const {
  const Node* start = startPoint();
  const float s = start ? start->transform().position().x : 0;
  const float f = X(finishLine);
  const int n = static_cast<int>(checkpoints.size());
  if (progress <= 0) return s;
  if (progress >= static_cast<float>(n + 1)) return f;
  const int whole = static_cast<int>(std::floor(progress));
  const int ceiling = static_cast<int>(std::ceil(progress));
  // Checkpoint k is at index k - 1. Below 1 and from n on there is no such checkpoint on one side,
  // so the start or the finish stands in.
  const float from = progress < 1 ? s : X(checkpoints[whole - 1]);
  const float to = progress >= static_cast<float>(n) ? f : X(checkpoints[ceiling - 1]);
  return Lerp(from, to, progress - static_cast<float>(whole));
}

// The level argument is ignored: the rows come from `gameLevel`.
float LevelManager::ComputeDifficultyScale(const GameLevel& /*level*/, const Transform& entity) const {
  return ComputeLevelProperty(entity, [](const LevelSpawn& row) { return row.difficultyRating; });
}

float LevelManager::ComputeCoinMultiplier(const GameLevel& /*level*/, const Transform& entity) const {
  return ComputeLevelProperty(entity, [](const LevelSpawn& row) { return row.coinMultiplier; });
}

float LevelManager::ComputeLevelProperty(const Transform& entity,
                                         const std::function<float(const LevelSpawn&)>& fromRow) const {
  if (!gameLevel || gameLevel->spawns.empty()) return 1;
  const auto& rows = gameLevel->spawns;
  // Indices past the end use the last row. The check for empty rows above keeps size() - 1 from
  // wrapping round.
  const auto row = [&](int index) { return fromRow(rows[std::clamp<size_t>(index, 0, rows.size() - 1)]); };
  const Node* start = startPoint();
  const float x = entity.position().x;
  const float s = start ? start->transform().position().x : 0;
  const float f = X(finishLine);
  if (x < s) return row(0);
  if (x > f) return row(static_cast<int>(rows.size()) - 1);

  // `index` is that of the last checkpoint passed, -1 before the first, and `a` is the x where the
  // current stretch began. At x = 150 on the course above, index is 0 and a is 100, so rows 1 and
  // 2 are blended at 0.25.
  int index = -1;
  float a = s;
  for (const Ref<Node>& checkpoint : checkpoints) {
    const float c = X(checkpoint);
    if (c < x) {
      ++index;
      a = c;
    } else if (x < c) {
      return Lerp(row(index + 1), row(index + 2), Clamp01((x - a) / (c - a)));
    }
  }
  // Past the last checkpoint the blend runs to the last row at the finish. A stretch without
  // length takes that row whole.
  return Lerp(row(index + 1), row(static_cast<int>(rows.size()) - 1), f == a ? 1 : Clamp01((x - a) / (f - a)));
}

}  // namespace sv
