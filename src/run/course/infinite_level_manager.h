#pragma once

#include <optional>

#include "engine/base/random.h"
#include "run/course/streamed_level_manager.h"

namespace sv {

/// The endless level: segment templates drawn from shuffled bags, each bag holding every template once, with a
/// checkpoint at every segment's end. Past its rows, difficulty and coins grow by the level's custom data.
class InfiniteLevelManager : public StreamedLevelManager {
 public:
  /// Seeds every later endless level of this launch once set; nothing clears it. Without it the order follows the
  /// game's own stream.
  static std::optional<int>& activeSeed();

  void Describe(Fields& fields) override;
  /// The content check: templates to draw from, each of them a segment.
  void Validate() override;
  bool isInfinite() const override { return true; }
  void Initialize() override;
  void Update() override;
  /// The start of segment ⌊p⌋ plus that share of its length, over the segments that will be played.
  float ComputeXFromProgress(float progress) const override;
  CourseSurvey Survey() const override;

  void SpawnSegment(bool isStart);
  /// Appends whole bags until the queue holds at least `length`. The queue is the level's future, which measuring it
  /// may draw early, so this counts as looking.
  void FillSpawnQueueToLength(int length) const;
  const std::vector<int>& spawnHistory() const { return _spawnHistory; }
  const std::vector<int>& toSpawnQueue() const { return _toSpawnQueue; }

  std::vector<Ref<Node>> spawnables;

 private:
  float LengthOf(int index) const;

  std::vector<int> _spawnHistory;
  mutable std::vector<int> _toSpawnQueue;
  mutable RandomStream _random;
};

}  // namespace sv
