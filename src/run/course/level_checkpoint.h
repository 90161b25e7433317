#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace sv {

class Animator;
class Boulder;

/// A marker across the hill that completes once, the first frame the boulder is past its x: fireworks when the run
/// started behind it, a milestone, and one more passed checkpoint, which spurs the avalanche on.
class LevelCheckpoint : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

  void SetupCheckpoint(int index) { _index = index; }
  /// Its place in the level manager's `checkpoints`.
  int index() const { return _index; }
  bool isCompleted() const { return _isCompleted; }

  Event<LevelCheckpoint&> EventCheckpointComplete;

 private:
  void Complete();
  void TrackMilestone() const;

  /// Told "passed" when it completes.
  Ref<Animator> _animator;
  int _index = 0;
  Ref<Boulder> _boulder;
  bool _isCompleted = false;
};

}  // namespace sv
