#pragma once

#include "run/course/level_manager.h"

namespace sv {

class ProceduralLevelSegment;

/// What the streamed and the endless level share: segments made one after another as the boulder nears the end of the
/// newest, and destroyed once it is well into the next. Progress counts segments: progress k is the start of segment
/// k, where the k-th checkpoint stands.
class StreamedLevelManager : public LevelManager {
 public:
  void Describe(Fields& fields) override;
  bool canDestroySegmentsOnOptimize() const override { return false; }
  float ComputeBoulderProgress() const override;
  /// Throws unless the segment before goes before the boulder leaves the current one.
  void ValidateDistances(float shortestLength) const;
  /// Past the rows, the level's custom data carries the values on by its increment and compound multiplier.
  float ComputeLevelProperty(const GameLevel& level, const Transform& entity, const RowReader& getFromLevel,
                             const JsonReader& getFromJSON) const override;

  int numSegmentsDestroyed() const { return _numSegmentsDestroyed; }
  int numSegmentsSpawned() const { return _numSegmentsSpawned; }
  /// The first segment's spawn point, where distances are measured from.
  Vec2 startPosition() const { return _startPosition; }
  /// The one the boulder is in; null before the first is made.
  ProceduralLevelSegment* currentSegment() const;
  const std::vector<Ref<ProceduralLevelSegment>>& spawnedSegments() const { return _spawnedSegments; }
  const std::vector<Ref<LevelCheckpoint>>& spawnedCheckpoints() const { return _spawnedCheckpoints; }
  int currentSegmentIndex() const { return _currentSegmentIndex; }

  /// Requested when the boulder is this near the newest segment's end, in metres.
  float spawnNextLevelDistance = 120;
  /// The segment before the current one goes when the boulder is this far into the current one. Below the shortest
  /// segment's length, or nothing despawns.
  float despawnPrevLevelDistance = 120;
  /// At the end of every segment but a streamed level's last.
  Ref<Node> checkpointPrefab;

 protected:
  /// A fresh copy of a segment template at `position`, under the root; null when it has no segment.
  ProceduralLevelSegment* MakeSegment(const Node& source, Vec2 position);
  /// The level's first segment: its spawn point becomes the level's start.
  void TakeStart(ProceduralLevelSegment& segment);
  /// A later segment: joined to the newest, its own spawn point switched off.
  void Join(ProceduralLevelSegment& segment);
  void PlaceCheckpoint(ProceduralLevelSegment& segment);
  void Append(ProceduralLevelSegment& segment);
  ProceduralLevelSegment* newestSegment() const;
  bool isCurrentNewest() const { return _currentSegmentIndex + 1 >= std::ssize(_spawnedSegments); }
  /// Moves on into the next live segment once the boulder is past the current one's end.
  void AdvancePast(float x);
  /// At most one a frame.
  void DespawnBehind(float x);

  std::vector<Ref<ProceduralLevelSegment>> _spawnedSegments;
  std::vector<Ref<LevelCheckpoint>> _spawnedCheckpoints;
  int _numSegmentsDestroyed = 0;
  int _numSegmentsSpawned = 0;
  Vec2 _startPosition{0};
  int _currentSegmentIndex = 0;

 private:
  void SyncSegments();
};

}  // namespace sv
