#pragma once

#include "run/course/level_manager.h"

namespace sv {

class ProceduralLevelSegment;

/// A level built whole at its creation from shuffled segment templates: one segment for each of the level's rows,
/// each pass using every template once in a fresh order, with a checkpoint at the end of each segment but the last
/// and the finish line at the end of that. Its rows' distances must be whole multiples of one segment length.
class ProceduralLevelManager : public LevelManager {
 public:
  void Describe(Fields& fields) override;
  /// The content check: templates to draw from, each a segment, all of one length.
  void Validate() override;
  void Initialize() override;
  CourseSurvey Survey() const override;

  void SpawnSegments(int numToSpawn);
  void SpawnSegment(const Node& source, bool isEnd);

  std::vector<Ref<Node>> spawnables;
  Ref<Node> finishLinePrefab;
  Ref<Node> checkpointPrefab;

 private:
  std::vector<Ref<ProceduralLevelSegment>> _spawnedSegments;
  std::vector<Ref<LevelCheckpoint>> _spawnedCheckpoints;
};

}  // namespace sv
