#pragma once

#include "engine/scene/component.h"

namespace sv {

class Collider;

/// A stretch of a level where the run slows down as the boulder passes. Each fires once a run.
class SlowMoTrigger : public Component {
 public:
  enum class SlowMoType {
    /// From entry, for `duration` real seconds of running time.
    Duration,
    /// While the boulder's centre lies in the area.
    WhileInCollider,
    /// From entry, until the boulder slows or the run ends.
    SlowOnEnter,
    /// Ends whatever slow motion runs.
    NormalizeOnEnter,
  };

  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;
  void OnEntered(Collider& other) override;

  bool isTriggered() const { return _isTriggered; }
  bool isActive() const { return _isActive; }
  /// Marks it fired, and ends whatever slow motion runs, whoever started it.
  void TriggerStop();

  float timeScale = 0.25f;
  /// Real seconds in, and again out.
  float slowdownTransitionDuration = 0.5f;
  SlowMoType type = SlowMoType::Duration;
  bool enableCinematicMode = true;
  /// Held by the camera meanwhile, when set.
  Ref<Node> focusTransform;
  /// Below this speed the slow motion ends.
  float minSlowmoSpeed = 10;
  float duration = 5;

 private:
  void TriggerStart();

  Ref<Collider> collider;
  bool _isTriggered = false;
  bool _isActive = false;
  float _timeLeft = 0;
};

}  // namespace sv
