#pragma once

#include "ui/transitions/object_transition.h"

namespace sv {

class CanvasGroup;

/// Fades a canvas group: the one it is given, or else its node's.
class CanvasGroupTransition : public ObjectTransition {
 public:
  void Describe(Fields& fields) override;
  void SetTransformHidden() override;
  void SetTransformShown() override;
  void PlayShowAnimation(Callback onAnimationComplete) override;
  void PlayHideAnimation(Callback onAnimationComplete) override;

 private:
  CanvasGroup& group() const;

  Ref<CanvasGroup> _group;
};

}  // namespace sv
