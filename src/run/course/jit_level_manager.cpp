/*
 * Streams a fixed list of segments, working from a queue of indices into `spawnableData`.
 * Initialize fills the queue and places the first segment synchronously; after that Update starts
 * a routine that loads, places and joins one segment over several frames. FinishSegment closes
 * both paths, choosing between a checkpoint and the level's end by whether the queue is empty.
 * Progress and x are converted from the written connection positions alone, so they work for
 * segments that have not been loaded.
 */
#include "run/course/jit_level_manager.h"

#include <numeric>

#include "engine/content/template_request.h"
#include "engine/prelude.h"
#include "run/course/procedural_level_segment.h"

namespace sv {
namespace {

constexpr float CONNECTION_TOLERANCE = 0.01f;

}  // namespace

SV_COMPONENT(JITLevelManager);

void JITLevelManager::SpawnSegmentData::Describe(Fields& fields) {
  fields("startConnectionPosition", startConnectionPosition);
  fields("endConnectionPosition", endConnectionPosition);
  fields("path", path);
}

void JITLevelManager::Describe(Fields& fields) {
  StreamedLevelManager::Describe(fields);
  fields("spawnableData", spawnableData);
}

void JITLevelManager::Validate() {
  if (spawnableData.empty()) throw std::runtime_error("a streamed level needs at least one segment");
  float total = 0;
  float shortest = UNLIMITED;
  for (const SpawnSegmentData& data : spawnableData) {
    shortest = std::min(shortest, data.length());
    const Node* source = Content::FindTemplate(data.path);
    const auto* segment = source ? source->GetComponent<ProceduralLevelSegment>() : nullptr;
    if (!segment) throw std::runtime_error(fmt::format("\"{}\" names no level segment", data.path));
    const auto at = [](const Ref<Node>& connection) { return connection->transform().localPosition(); };
    // Lengths come from the written positions, so a mismatch with the template would put progress
    // and the finish line in the wrong place.
    if (Distance(at(segment->startConnection), data.startConnectionPosition) > CONNECTION_TOLERANCE ||
        Distance(at(segment->endConnection), data.endConnectionPosition) > CONNECTION_TOLERANCE) {
      throw std::runtime_error(fmt::format("the connections written for \"{}\" are not the segment's", data.path));
    }
    total += data.length();
  }
  // A single segment is placed at the start and nothing is streamed after it, so the distances do
  // not matter.
  if (spawnableData.size() > 1) ValidateDistances(shortest);
  // The first segment is placed at x 0, so the lengths add up to the end: with 40 and 60 the
  // finish line must stand between 99.5 and 100.5.
  if (finishLine && std::abs(finishLine->transform().position().x - total) > 0.5f) {
    throw std::runtime_error(fmt::format("the finish line must stand at the end of the last segment, x {}", total));
  }
  LevelManager::Validate();
}

void JITLevelManager::Initialize() {
  if (_isInitialized) return;
  _toSpawnQueue.resize(spawnableData.size());
  std::iota(_toSpawnQueue.begin(), _toSpawnQueue.end(), 0);
  SpawnInitialSegment();
  LevelManager::Initialize();
}

// The queue must not be empty. The index leaves the queue even when its template is not found, in
// which case the result is null.
const Node* JITLevelManager::TakeNext() {
  const int index = _toSpawnQueue.front();
  _toSpawnQueue.erase(_toSpawnQueue.begin());
  _spawnHistory.push_back(index);
  const Node* source = Content::FindTemplate(spawnableData[index].path);
  if (!source) Log::Error("[LevelManager] {}: no segment at \"{}\"", node().name(), spawnableData[index].path);
  return source;
}

void JITLevelManager::SpawnSegment(bool isStart) {
  if (isStart) return SpawnInitialSegment();
  // Update asks again on each frame that the boulder stays within range; the running routine
  // absorbs those calls, so a segment is not streamed twice.
  if (!_spawnRoutine.isRunning()) _spawnRoutine = StartRoutine(SpawnSegmentRoutine());
}

void JITLevelManager::SpawnInitialSegment() {
  if (_toSpawnQueue.empty()) return Log::Error("[LevelManager] {} has no segments to stream", node().name());
  const Node* source = TakeNext();
  ProceduralLevelSegment* segment = source ? MakeSegment(*source, Vec2(0)) : nullptr;
  // An empty queue keeps Update from streaming anything after a failed start.
  if (!segment) return _toSpawnQueue.clear();
  TakeStart(*segment);
  FinishSegment(*segment);
}

// The waits between steps spread loading, creation, joining and finishing over separate frames.
Routine JITLevelManager::SpawnSegmentRoutine() {
  const TemplateRequest request(spawnableData[_toSpawnQueue.front()].path);
  while (!request.isDone()) co_await NextFrame();
  // The index is taken only once loading is done, so `queuedCount` still includes a segment that
  // is loading. With one routine at a time, the head is still the one requested.
  const Node* source = TakeNext();
  const auto* shape = source ? source->GetComponent<ProceduralLevelSegment>() : nullptr;
  const ProceduralLevelSegment* newest = newestSegment();
  if (!shape || !newest) {
    // Nothing can follow a missing segment: the level ends where it is.
    _toSpawnQueue.clear();
    if (ProceduralLevelSegment* last = newestSegment()) last->SetEnd();
    co_return;
  }
  const Vec2 position = shape->GetConnectionPosition(*newest);
  co_await NextFrame();

  ProceduralLevelSegment* segment = MakeSegment(*source, position);
  if (!segment) co_return;
  Join(*segment);
  co_await NextFrame();
  FinishSegment(*segment);
}

void JITLevelManager::FinishSegment(ProceduralLevelSegment& segment) {
  // TakeNext has already removed this segment's own index, so an empty queue means that it is the
  // last.
  if (_toSpawnQueue.empty()) {
    segment.SetEnd();
  } else {
    PlaceCheckpoint(segment);
  }
  Append(segment);
}

void JITLevelManager::Update() {
  FrameStep();
  const float x = BoulderX();
  const ProceduralLevelSegment* current = currentSegment();
  if (current && current->endConnection) {
    const float end = current->endConnection->transform().position().x;
    if (isCurrentNewest()) {
      // With the end at x 200 and a distance of 50, streaming starts past 150. On the last segment
      // the queue is empty and nothing starts.
      if (x > end - spawnNextLevelDistance && !_toSpawnQueue.empty()) return SpawnSegment(false);
    } else {
      AdvancePast(x);
    }
  }
  DespawnBehind(x);
}

float JITLevelManager::ComputeBoulderProgress() const {
  return std::min(StreamedLevelManager::ComputeBoulderProgress(), static_cast<float>(spawnableData.size()));
}

float JITLevelManager::ComputeXFromProgress(float progress) const {
  float sum = 0;
  for (int i = 0; i < std::ssize(spawnableData); ++i) {
    const float length = spawnableData[i].length();
    // With lengths 100 and 80, progress 1.25 skips the first segment and gives 100 + 80 * 0.25 =
    // 120. Progress past the last segment falls through to the total length.
    if (progress <= static_cast<float>(i + 1)) return sum + length * (progress - static_cast<float>(i));
    sum += length;
  }
  return sum;
}

CourseSurvey JITLevelManager::Survey() const {
  CourseSurvey survey = LevelManager::Survey();
  for (const SpawnSegmentData& data : spawnableData) survey.streamedSegmentLengths.push_back(data.length());
  return survey;
}

}  // namespace sv
