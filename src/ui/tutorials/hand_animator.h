#pragma once

#include "engine/animation/tween.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace sv {

/// The hand that shows a tap, or a tap and hold. Its routines may be hosted by whoever directs it.
class HandAnimator : public Component {
 public:
  enum class StartAnimation { None, Tapping, TapAndHold };

  void Describe(Fields& fields) override;
  void Start() override;

  void UntapImmediate();
  /// Presses, and leaves the touch effect pulsing.
  Routine TapAndHold();
  Routine Untap();
  /// Both go on until they are stopped.
  Routine TapLoop() { return Repeat(0.3f); }
  Routine TapHoldLoop() { return Repeat(2); }

  /// A loop's press has landed; its release begins.
  Event<> EventTapStart, EventTapEnd;

 private:
  Routine Repeat(float holdSeconds);
  float shadowUntapAngle() const { return _shadowTapAngle - _untapAngle; }

  StartAnimation _startAnimation = StartAnimation::None;
  Ref<Node> _hand, _shadow, _fingerFX;
  float _tapDuration = 0.25f;
  float _tapFXDuration = 0.15f;
  /// Half a period.
  float _tapFXPulseDuration = 0.3f;
  float _tapFXPulseScale = 1.25f;
  float _untapAngle = -18;
  float _shadowTapAngle = 0;
};

}  // namespace sv
