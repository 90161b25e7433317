/*
 * Builds a level at creation by chaining shuffled copies of segment templates, one per row of the
 * game level. Initialize makes the segments, checkpoints and finish first and then runs the plain
 * level's setup, which numbers the checkpoints and hands out the rows by index. The work lists of
 * spawned segments and checkpoints are copied into the plain level's lists, so the inherited
 * culling and progress code needs nothing special.
 */
#include "run/course/procedural_level_manager.h"

#include "core/helpers/lists.h"
#include "engine/prelude.h"
#include "run/course/level_checkpoint.h"
#include "run/course/procedural_level_segment.h"
#include "run/course/spawn_point.h"
#include "run/levels/game_level.h"

namespace sv {
namespace {

const ProceduralLevelSegment* SegmentOf(const Ref<Node>& source) {
  return source ? source->GetComponent<ProceduralLevelSegment>() : nullptr;
}

}  // namespace

SV_COMPONENT(ProceduralLevelManager);

void ProceduralLevelManager::Describe(Fields& fields) {
  LevelManager::Describe(fields);
  fields("spawnables", spawnables);
  fields("finishLinePrefab", finishLinePrefab);
  fields("checkpointPrefab", checkpointPrefab);
}

void ProceduralLevelManager::Validate() {
  // An empty list could never make the level's segments.
  if (spawnables.empty()) throw std::runtime_error("a shuffled level needs segments to draw from");
  // Each template is measured against the first one, with a tolerance of 0.01.
  for (const Ref<Node>& source : spawnables) {
    const ProceduralLevelSegment* segment = SegmentOf(source);
    if (!segment) throw std::runtime_error("every template of a shuffled level must be a level segment");
    // Its rows' distances hold whatever the order.
    if (std::abs(segment->length() - SegmentOf(spawnables.front())->length()) > 0.01f)
      throw std::runtime_error("the segments of a shuffled level must be equally long");
  }
  if (!finishLinePrefab || !checkpointPrefab)
    throw std::runtime_error("a shuffled level needs a finish and a checkpoint");
  LevelManager::Validate();
}

void ProceduralLevelManager::Initialize() {
  if (_isInitialized) return;
  if (!gameLevel || gameLevel->spawns.empty()) {
    Log::Error("[LevelManager] {} has no rows to make segments for", node().name());
  } else if (spawnables.empty()) {
    Log::Error("[LevelManager] {} has no segments to draw from", node().name());
  } else {
    SpawnSegments(static_cast<int>(gameLevel->spawns.size()));
  }
  // Must come before the base call, which pairs segments[i] with row i. On an error above the list
  // ends up empty.
  segments.assign(_spawnedSegments.begin(), _spawnedSegments.end());
  LevelManager::Initialize();
}

void ProceduralLevelManager::SpawnSegments(int numToSpawn) {
  std::vector<Ref<Node>> bag = spawnables;
  // The count grows only when a template yields a segment. Validate demands that of every
  // template; without it this loop might not end.
  while (std::ssize(_spawnedSegments) < numToSpawn) {
    // Reshuffled for each round, so no template is used a third time before all have been used
    // twice. Three templates and seven rows make two full rounds and one more, and the same
    // template can come twice running where rounds meet.
    Shuffle(bag);
    for (const Ref<Node>& source : bag) {
      if (std::ssize(_spawnedSegments) >= numToSpawn) break;
      if (source) SpawnSegment(*source, std::ssize(_spawnedSegments) + 1 == numToSpawn);
    }
  }
}

void ProceduralLevelManager::SpawnSegment(const Node& source, bool isEnd) {
  Node& copy = Instantiate(source, {.parent = &node(), .position = Vec2(0), .rotation = 0});
  auto* segment = copy.GetComponent<ProceduralLevelSegment>();
  if (!segment) {
    Log::Error("[LevelManager] {} is no level segment", source.name());
    // The copy is removed and not counted, so the next template takes its place in the row order.
    return Destroy(copy);
  }
  if (!_spawnedSegments.empty()) {
    if (const ProceduralLevelSegment* last = _spawnedSegments.back().get()) segment->ConnectTo(*last);
    // The first segment's spawn point is the level's start, so those of later segments are
    // switched off.
    if (segment->spawnPoint) segment->spawnPoint->node().SetActive(false);
  } else {
    segment->SetStart();
    // Whatever spawn points the template was authored with give way to the first segment's.
    spawnPoints.clear();
    if (segment->spawnPoint) spawnPoints.emplace_back(segment->spawnPoint);
  }

  // Read after the segment has been connected, since its end moves with it; without an end
  // transform its own position serves.
  const Vec2 end = segment->endSegmentTransform ? segment->endSegmentTransform->transform().position()
                                                : segment->transform().position();
  if (isEnd) {
    segment->SetEnd();
    if (finishLinePrefab) {
      finishLine = Instantiate(*finishLinePrefab, {.parent = &copy, .position = end, .rotation = 0});
    }
    // Every earlier segment has added its checkpoint by now. Four rows give four segments, three
    // checkpoints and one finish.
    checkpoints.assign(_spawnedCheckpoints.begin(), _spawnedCheckpoints.end());
  } else if (checkpointPrefab) {
    // Made below the segment it ends; the base Initialize later moves the checkpoint under the
    // root, so it outlasts the segment.
    Node& flag = Instantiate(*checkpointPrefab, {.parent = &copy, .position = end, .rotation = 0});
    if (auto* checkpoint = flag.GetComponentInChildren<LevelCheckpoint>()) _spawnedCheckpoints.emplace_back(checkpoint);
  }
  _spawnedSegments.emplace_back(segment);
}

CourseSurvey ProceduralLevelManager::Survey() const {
  CourseSurvey survey = LevelManager::Survey();
  for (const Ref<Node>& source : spawnables) {
    if (const ProceduralLevelSegment* segment = SegmentOf(source)) {
      survey.shuffledSegmentLengths.push_back(segment->length());
    }
  }
  return survey;
}

}  // namespace sv
