/*
 * Keeps a moving window of live segments around the boulder and turns positions into progress and
 * level values. A segment comes from MakeSegment, is set up by TakeStart or Join, and enters the
 * list through Append; Join must run before Append, as it takes the list's last entry for its
 * neighbour. AdvancePast and DespawnBehind move the window by the x they are given. The current
 * index counts live segments only, so a place in the whole level is that index plus the number
 * destroyed.
 */
#include "run/course/streamed_level_manager.h"

#include <cmath>

#include "core/json.h"
#include "engine/prelude.h"
#include "run/course/level_checkpoint.h"
#include "run/course/procedural_level_segment.h"
#include "run/course/spawn_point.h"
#include "run/levels/game_level.h"

namespace sv {

void StreamedLevelManager::Describe(Fields& fields) {
  LevelManager::Describe(fields);
  fields("checkpointPrefab", checkpointPrefab);
  fields("spawnNextLevelDistance", spawnNextLevelDistance);
  fields("despawnPrevLevelDistance", despawnPrevLevelDistance);
}

// Past the current segment's end the boulder is in the next one, so a longer distance would never be reached.
void StreamedLevelManager::ValidateDistances(float shortestLength) const {
  // Equality is refused too: at 100 m for a 100 m segment the boulder must be past 100 to despawn,
  // and by then AdvancePast can already have moved on.
  if (despawnPrevLevelDistance >= shortestLength) {
    throw std::runtime_error(
        fmt::format("despawnPrevLevelDistance must be below the shortest segment's {} m", shortestLength));
  }
}

ProceduralLevelSegment* StreamedLevelManager::currentSegment() const {
  if (_currentSegmentIndex < 0 || _currentSegmentIndex >= std::ssize(_spawnedSegments)) return nullptr;
  return _spawnedSegments[_currentSegmentIndex].get();
}

ProceduralLevelSegment* StreamedLevelManager::newestSegment() const {
  return _spawnedSegments.empty() ? nullptr : _spawnedSegments.back().get();
}

ProceduralLevelSegment* StreamedLevelManager::MakeSegment(const Node& source, Vec2 position) {
  Node& copy = Instantiate(source, {.parent = &node(), .position = position, .rotation = 0});
  auto* segment = copy.GetComponent<ProceduralLevelSegment>();
  if (!segment) {
    Log::Error("[LevelManager] {} is no level segment", source.name());
    // The copy already hangs under the root and would stay in the level if it were only dropped
    // here.
    Destroy(copy);
  }
  return segment;
}

void StreamedLevelManager::TakeStart(ProceduralLevelSegment& segment) {
  segment.SetStart();
  _currentSegmentIndex = 0;
  spawnPoints.clear();
  if (!segment.spawnPoint)
    return Log::Error("[LevelManager] The first segment of {} has no spawn point", node().name());
  _startPosition = segment.spawnPoint->transform().position();
  // Moved out of the segment so that it outlives it: progress still reads the start point after
  // DespawnBehind has destroyed the first segment.
  segment.spawnPoint->node().SetParent(&node());
  spawnPoints.emplace_back(segment.spawnPoint);
}

void StreamedLevelManager::Join(ProceduralLevelSegment& segment) {
  if (const ProceduralLevelSegment* newest = newestSegment()) segment.ConnectTo(*newest);
  if (segment.spawnPoint) segment.spawnPoint->node().SetActive(false);
}

void StreamedLevelManager::PlaceCheckpoint(ProceduralLevelSegment& segment) {
  if (!checkpointPrefab || !segment.endSegmentTransform) return;
  Node& flag = Instantiate(
      *checkpointPrefab,
      {.parent = &segment.node(), .position = segment.endSegmentTransform->transform().position(), .rotation = 0});
  if (auto* checkpoint = flag.GetComponentInChildren<LevelCheckpoint>()) {
    // Its place in the whole level, so that the milestones count on past destroyed segments.
    checkpoint->SetupCheckpoint(static_cast<int>(_spawnedCheckpoints.size()));
    _spawnedCheckpoints.emplace_back(checkpoint);
  }
}

void StreamedLevelManager::Append(ProceduralLevelSegment& segment) {
  ++_numSegmentsSpawned;
  _spawnedSegments.emplace_back(segment);
  SyncSegments();
}

// Rewrites the whole list from the live segments. Append and DespawnBehind call it after changing
// them, so that the two lists stay alike.
void StreamedLevelManager::SyncSegments() { segments.assign(_spawnedSegments.begin(), _spawnedSegments.end()); }

void StreamedLevelManager::AdvancePast(float x) {
  const ProceduralLevelSegment* current = currentSegment();
  // The newest has no successor, so the index waits there and stays valid until another segment is
  // appended.
  if (!current || !current->endConnection || isCurrentNewest()) return;
  if (x <= current->endConnection->transform().position().x) return;
  ++_currentSegmentIndex;
  Log::Info("Incrementing current segment: {}", _currentSegmentIndex);
}

void StreamedLevelManager::DespawnBehind(float x) {
  const ProceduralLevelSegment* current = currentSegment();
  if (_currentSegmentIndex <= 0 || !current || !current->startConnection) return;
  if (x <= current->startConnection->transform().position().x + despawnPrevLevelDistance) return;
  const Ref<ProceduralLevelSegment> previous = _spawnedSegments[_currentSegmentIndex - 1];
  _spawnedSegments.erase(_spawnedSegments.begin() + _currentSegmentIndex - 1);
  if (previous) DestroySegment(*previous);
  SyncSegments();
  // Erasing moved the current segment down one place. The index falls as the destroyed count
  // rises, so their sum, and with it the progress, stays the same: 1 + 4 becomes 0 + 5.
  ++_numSegmentsDestroyed;
  --_currentSegmentIndex;
}

float StreamedLevelManager::ComputeBoulderProgress() const {
  const float x = BoulderX();
  const Node* start = startPoint();
  const ProceduralLevelSegment* current = currentSegment();
  if ((start && x < start->transform().position().x) || !current || !current->startConnection) return 0;
  const float length = current->length();
  const float into = length > 0 ? (x - current->startConnection->transform().position().x) / length : 0;
  // For example, 40 m into a 160 m segment at live index 1, with 3 destroyed, gives 0.25 + 4 =
  // 4.25.
  return into + static_cast<float>(_currentSegmentIndex + _numSegmentsDestroyed);
}

// Finds the segment the entity stands in, takes the values for its start and its end, and blends
// them by the entity's x. It reads the manager's own gameLevel, not the level passed in.
float StreamedLevelManager::ComputeLevelProperty(const GameLevel& /*level*/, const Transform& entity,
                                                 const RowReader& getFromLevel, const JsonReader& getFromJSON) const {
  if (!gameLevel || gameLevel->spawns.empty()) return 1;
  const std::vector<LevelSpawn>& rows = gameLevel->spawns;
  const float x = entity.position().x;

  int position = -1;
  for (int i = 0; i < std::ssize(_spawnedSegments); ++i) {
    const ProceduralLevelSegment* segment = _spawnedSegments[i].get();
    // Later matches overwrite earlier ones, so the last live segment that starts left of the
    // entity wins.
    if (segment && segment->startConnection && segment->startConnection->transform().position().x < x) position = i;
  }
  if (position < 0) position = _currentSegmentIndex;
  const ProceduralLevelSegment* segment =
      position < std::ssize(_spawnedSegments) ? _spawnedSegments[position].get() : nullptr;
  if (!segment || !segment->startConnection || !segment->endConnection) return getFromLevel(rows.front());

  const float a = segment->startConnection->transform().position().x;
  const float b = segment->endConnection->transform().position().x;
  const int k = position + _numSegmentsDestroyed;
  const int count = static_cast<int>(rows.size());
  float lo = 0, hi = 0;
  // Row k holds the value at the segment's start and row k + 1 the one at its end, so the last row
  // already needs the custom data for its end.
  if (k + 1 < count) {
    lo = getFromLevel(rows[k]);
    hi = getFromLevel(rows[k + 1]);
  } else {
    const float last = getFromLevel(rows.back());
    const Json* custom = gameLevel->cachedCustomDataNode();
    if (!custom) return last;
    const auto [inc, mult] = getFromJSON(*custom);
    const auto m = static_cast<float>(k - count + 1);
    // With 5 rows, a last value of 10, an increment of 2 and a multiplier of 1.1, segment 4 has m
    // = 0 and runs from 10 to 12 × 1.1 = 13.2. Segment 5 has m = 1 and starts at that same 13.2,
    // so the values do not jump at a join.
    lo = (last + inc * m) * std::pow(mult, m);
    hi = (last + inc * (m + 1)) * std::pow(mult, m + 1);
  }
  return Lerp(lo, hi, b == a ? 0 : (x - a) / (b - a));
}

}  // namespace sv
