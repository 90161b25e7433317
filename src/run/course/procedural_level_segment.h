#pragma once

#include "run/course/level_segment.h"

namespace sv {

class SpawnPoint;

/// A stretch of level made as a template of its own, which a level manager joins end to end with others at run time.
/// Its start and end connections are direct children of its root, unturned and unscaled; the start usually stands
/// at x 0. Its content wakes over three frames: the segment, then `entities`, then its lists for culling.
class ProceduralLevelSegment : public LevelSegment {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;
  void Start() override;

  bool setupReferencesOnStart() const override { return false; }
  /// The authored range is relative to the segment's own x; a level's last segment reaches on without end.
  Vec2 xBounds() const override;

  /// `endConnection.x − startConnection.x`, from their local positions; works on a template too.
  float length() const;
  /// Also after the start step: a streamed level learns that a segment is its last a frame after making it.
  void SetStart();
  void SetEnd();
  bool isStart() const { return _isStart; }
  bool isEnd() const { return _isEnd; }
  /// Where this segment's root goes so that its start meets the end of `segmentBefore`.
  Vec2 GetConnectionPosition(const ProceduralLevelSegment& segmentBefore) const;
  void ConnectTo(const ProceduralLevelSegment& segment);
  void StartEntities();

  Ref<Node> entities;
  Ref<Node> startHill;
  Ref<Node> endHill;
  Ref<Node> startConnection;
  Ref<Node> endConnection;
  Ref<SpawnPoint> spawnPoint;
  Ref<Node> endSegmentTransform;

 private:
  /// The start hill on the first segment, the end hill on the last.
  void ShowHills();

  mutable float _length = -1;
  bool _isStart = false;
  bool _isEnd = false;
  bool _hasStarted = false;
};

}  // namespace sv
