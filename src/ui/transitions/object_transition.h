#pragma once

#include "engine/animation/tween.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/transitions/i_transition.h"

namespace sv {

/// The base of the transitions of a single element, with their timing. An override calls the base, sets the starting
/// pose and hands its tween to `RunShow` or `RunHide`. Playing one direction stops the other without a report.
class ObjectTransition : public Component, public ITransition {
 public:
  void Describe(Fields& fields) override;

  void Initialize() override;
  void SetTransformHidden() override { Initialize(); }
  void SetTransformShown() override { Initialize(); }
  void PlayShowAnimation(Callback onAnimationComplete) override;
  void PlayHideAnimation(Callback onAnimationComplete) override;
  void CompleteTransition() override;
  void CancelAnimation() override;
  virtual void CompleteShowAnimation();
  virtual void CompleteHideAnimation();

  float showDelay = 0;
  float showDuration = 0.3f;
  float hideDelay = 0;
  float hideDuration = 0.3f;
  bool animationEnabled = true;

  Event<> EventShowAnimationPlay, EventHideAnimationPlay;
  Event<> EventShowAnimationComplete, EventHideAnimationComplete;

 protected:
  /// Notes the element's resting state. False to be asked again next time.
  virtual bool Measure() { return true; }
  void RunShow(const Tweener& tween);
  void RunHide(const Tweener& tween);
  void Report() const;

 private:
  void Begin(Callback onAnimationComplete);

  Ease _showEaseType = Ease::Linear;
  Ease _hideEaseType = Ease::Linear;
  bool _isInitialized = false;
  Tweener _showTween, _hideTween;
  Callback _onAnimationComplete;
};

}  // namespace sv
