#pragma once

#include "ui/transitions/object_transition.h"

namespace sv {

/// Grows an element from nothing and shrinks it away. One with a `CanvasGroup` is held hidden by that instead.
class ScaleTransition : public ObjectTransition {
 public:
  void SetTransformHidden() override { SetShown(0); }
  void SetTransformShown() override { SetShown(1); }
  void PlayShowAnimation(Callback onAnimationComplete) override;
  void PlayHideAnimation(Callback onAnimationComplete) override;

 private:
  void SetShown(float amount);
};

}  // namespace sv
