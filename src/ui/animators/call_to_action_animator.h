#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace sv {

/// Pulses or wiggles its node now and then to ask for a tap, on unscaled time.
class CallToActionAnimator : public Component {
 public:
  enum class CTAType { Scale, Rotate };

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { StopAnimation(); }

  /// Starts afresh if it is running.
  void StartAnimation();
  /// Leaves the node upright and unscaled.
  void StopAnimation();
  /// Starts and stops along with the switch, whatever `playWhenEnabled` says.
  void SetComponentEnabled(bool isEnabled);

 private:
  Tweener BuildCycle();

  bool _playWhenEnabled = true;
  CTAType _type = CTAType::Scale;
  float _duration = 0.15f;
  /// The scale reached, or the angle in degrees.
  float _amount = 1.1f;
  Ease _ease = Ease::InOutQuad;
  float _repeatDelay = 2;
  float _initialDelay = 0;
  int _loopCount = Tweener::FOREVER;

  Tweener _tween;
  RoutineHandle delayedStart;
  bool _isAnimating = false;
};

}  // namespace sv
