#pragma once

#include "run/course/streamed_level_manager.h"

namespace sv {

/// A level that streams a fixed list of segment templates in order: the first at once, each later one loaded in the
/// background as the boulder nears the end of the newest. Its finish line lies under the root, at the end of the
/// last segment.
class JITLevelManager : public StreamedLevelManager {
 public:
  /// One streamed segment. Its length is known without loading it.
  struct SpawnSegmentData {
    void Describe(Fields& fields);
    float length() const { return endConnectionPosition.x - startConnectionPosition.x; }

    /// The template's connections, as authored in it.
    Vec2 startConnectionPosition{0};
    Vec2 endConnectionPosition{0};
    std::string path;
  };

  void Describe(Fields& fields) override;
  /// The content check: every path names a segment whose connections are the ones written here, and the finish line
  /// stands at the end of the last.
  void Validate() override;
  void Initialize() override;
  void Update() override;
  /// Stops at the number of segments, so that a run that ends past the finish records no more than the level.
  float ComputeBoulderProgress() const override;
  float ComputeXFromProgress(float progress) const override;
  CourseSurvey Survey() const override;

  void SpawnSegment(bool isStart);
  /// Synchronous. A path that names no segment ends the level there, with an error.
  void SpawnInitialSegment();
  Routine SpawnSegmentRoutine();
  bool isStreaming() const { return _spawnRoutine.isRunning(); }
  int queuedCount() const { return static_cast<int>(_toSpawnQueue.size()); }

  std::vector<SpawnSegmentData> spawnableData;

 private:
  /// Takes the queue's head into the history, and the template it names.
  const Node* TakeNext();
  /// A checkpoint, or the end of the level when nothing follows.
  void FinishSegment(ProceduralLevelSegment& segment);

  std::vector<int> _spawnHistory;
  std::vector<int> _toSpawnQueue;
  RoutineHandle _spawnRoutine;
};

}  // namespace sv
