/*
 * Watches the boulder's x each frame and completes the checkpoint once when it is passed.
 * Completion plays the animation and raises the event, then, if there is a level controller,
 * handles fireworks, the milestone and the passed count in that order.
 */
#include "run/course/level_checkpoint.h"

#include <algorithm>
#include <cmath>

#include "core/controllers/state_controller.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "map/hub_widgets.h"
#include "run/course/level_manager.h"
#include "run/course/spawn_point.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/scarvale_analytics_tracker.h"
#include "world/boulder/boulder.h"

namespace sv {
namespace {

// The areas are named for the first levels; the levels past them count as the last area.
std::string AreaIdOf(int levelIndex) {
  // A negative index counts as the first level.
  const std::string id = AreaProgress::AnalyticsIdOfLevel(std::max(levelIndex, 0));
  return id.empty() ? AreaProgress::AnalyticsIdOfLevel(AreaProgress::AREA_NAMES_ANALYTICS.size() - 1) : id;
}

}  // namespace

SV_COMPONENT(LevelCheckpoint);

void LevelCheckpoint::Describe(Fields& fields) { fields("animator", _animator); }

void LevelCheckpoint::Start() {
  _boulder = Boulder::Instance();
  _isCompleted = false;
}

void LevelCheckpoint::Update() {
  if (_isCompleted || !_boulder) return;
  if (_boulder->transform().position().x > transform().position().x) Complete();
}

void LevelCheckpoint::Complete() {
  // Set before the event, so listeners already see the checkpoint as completed and Update cannot
  // complete it again.
  _isCompleted = true;
  if (_animator) _animator->Trigger("passed");
  EventCheckpointComplete.Raise(*this);
  LevelController* levels = LevelController::instance();
  if (!levels) return;
  const SpawnPoint* spawn = levels->activeSpawnPoint.get();
  // With the checkpoint at x 100, a run started at 120 completes it without fireworks, while one
  // started at 50 gets them.
  if (spawn && spawn->transform().position().x < transform().position().x) levels->CheckpointFireworks();
  TrackMilestone();
  ++levels->checkpointsPassed;
}

// Needs a level controller, which Complete has checked before the call.
void LevelCheckpoint::TrackMilestone() const {
  LevelController* levels = LevelController::instance();
  const LevelManager* level = levels->GetSpawnedLevelManager();
  if (!levels->selectedGameLevel || !level) return;
  const bool isEvent = StateController::isEventMode();
  const std::string worldID = isEvent ? levels->selectedGameLevel->levelName : AreaIdOf(levels->selectedLevelIndex());
  // Whole segments are reported: progress 3.02 gives milestone 3.
  const int milestone = static_cast<int>(std::floor(level->ComputeBoulderProgress()));
  AnalyticsController::tracker().TrackMilestonePassed(worldID, milestone, isEvent);
}

}  // namespace sv
