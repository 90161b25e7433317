/*
 * Builds a level without end by drawing template indices from a queue that is refilled one
 * shuffled bag at a time. Each spawn moves an index from the queue to the history, joins the new
 * segment to the newest one and puts a checkpoint on it. Update draws the next segment as the
 * boulder nears the end of the newest, then advances and despawns behind. Measuring reads history
 * and queue as one sequence, so it sees the same order that play will follow.
 */
#include "run/course/infinite_level_manager.h"

#include <cmath>
#include <numeric>

#include "core/helpers/lists.h"
#include "engine/prelude.h"
#include "run/course/procedural_level_segment.h"

namespace sv {
namespace {

struct ActiveSeed {
  std::optional<int> seed;
};

const ProceduralLevelSegment* SegmentOf(const Ref<Node>& source) {
  return source ? source->GetComponent<ProceduralLevelSegment>() : nullptr;
}

}  // namespace

SV_COMPONENT(InfiniteLevelManager);

std::optional<int>& InfiniteLevelManager::activeSeed() { return Global<ActiveSeed>().seed; }

void InfiniteLevelManager::Describe(Fields& fields) {
  StreamedLevelManager::Describe(fields);
  fields("spawnables", spawnables);
}

void InfiniteLevelManager::Validate() {
  // An empty bag would never fill the queue.
  if (spawnables.empty()) throw std::runtime_error("an endless level needs segments to draw from");
  for (const Ref<Node>& source : spawnables) {
    if (!SegmentOf(source)) throw std::runtime_error("every template of an endless level must be a level segment");
  }
  if (!checkpointPrefab) throw std::runtime_error("an endless level needs a checkpoint for each segment's end");
  // Any template may come next, so the distances are checked against the shortest one.
  float shortest = UNLIMITED;
  for (const Ref<Node>& source : spawnables) shortest = std::min(shortest, SegmentOf(source)->length());
  ValidateDistances(shortest);
  LevelManager::Validate();
}

void InfiniteLevelManager::Initialize() {
  // A second call would reseed the stream and spawn another start segment.
  if (_isInitialized) return;
  const std::optional<int> seed = activeSeed();
  // The shared stream gives up one number at most; all shuffles then draw from the level's own
  // stream.
  _random = RandomStream(seed ? static_cast<uint64_t>(*seed) : Random::stream().Next());
  SpawnSegment(true);
  LevelManager::Initialize();
}

void InfiniteLevelManager::FillSpawnQueueToLength(int length) const {
  // Without templates a bag adds nothing and the loop below would not end.
  if (spawnables.empty()) return;
  std::vector<int> bag(spawnables.size());
  // Bags go in whole: with three templates and a length of 4, an empty queue ends up holding six
  // entries.
  while (std::ssize(_toSpawnQueue) < length) {
    std::iota(bag.begin(), bag.end(), 0);
    Shuffle(bag, _random);
    _toSpawnQueue.insert(_toSpawnQueue.end(), bag.begin(), bag.end());
  }
}

void InfiniteLevelManager::SpawnSegment(bool isStart) {
  FillSpawnQueueToLength(1);
  if (_toSpawnQueue.empty()) return Log::Error("[LevelManager] {} has no segments to draw from", node().name());
  const int index = _toSpawnQueue.front();
  _toSpawnQueue.erase(_toSpawnQueue.begin());
  _spawnHistory.push_back(index);
  const ProceduralLevelSegment* shape = SegmentOf(spawnables[index]);
  const ProceduralLevelSegment* newest = newestSegment();
  if (!shape) return;
  // The start segment stands at the origin; later ones are placed by their connection to the
  // newest.
  const Vec2 position = isStart || !newest ? Vec2(0) : shape->GetConnectionPosition(*newest);
  ProceduralLevelSegment* segment = MakeSegment(*spawnables[index], position);
  if (!segment) return;
  if (isStart) {
    TakeStart(*segment);
  } else {
    Join(*segment);
  }
  PlaceCheckpoint(*segment);
  Append(*segment);
}

void InfiniteLevelManager::Update() {
  FrameStep();
  const float x = BoulderX();
  const ProceduralLevelSegment* current = currentSegment();
  // With the end at x 100 and a distance of 30, the next segment is drawn once the boulder passes
  // 70.
  if (current && current->endConnection && isCurrentNewest() &&
      x > current->endConnection->transform().position().x - spawnNextLevelDistance) {
    SpawnSegment(false);
  }
  AdvancePast(x);
  DespawnBehind(x);
}

float InfiniteLevelManager::LengthOf(int index) const {
  const ProceduralLevelSegment* segment = SegmentOf(spawnables[index]);
  return segment ? segment->length() : 0;
}

float InfiniteLevelManager::ComputeXFromProgress(float progress) const {
  if (progress <= 0 || spawnables.empty()) return 0;
  const int whole = FloorToInt(progress);
  // Queue positions up to `whole` are then valid, even while the history is empty.
  FillSpawnQueueToLength(whole + 1);
  const auto played = [&](int s) {
    return s < std::ssize(_spawnHistory) ? _spawnHistory[s] : _toSpawnQueue[s - _spawnHistory.size()];
  };
  // Progress 2.5 gives the lengths of segments 0 and 1 plus half of segment 2.
  float sum = 0;
  for (int s = 0; s < whole; ++s) sum += LengthOf(played(s));
  return sum + LengthOf(played(whole)) * (progress - static_cast<float>(whole));
}

CourseSurvey InfiniteLevelManager::Survey() const {
  CourseSurvey survey = LevelManager::Survey();
  for (const Ref<Node>& source : spawnables) {
    if (const ProceduralLevelSegment* segment = SegmentOf(source))
      survey.shuffledSegmentLengths.push_back(segment->length());
  }
  return survey;
}

}  // namespace sv
