/*
 * Fades a whole canvas group between alpha 0 and 1, using the base class for delay, ease,
 * cancelling and reporting. Each play call runs the base, sets the opposite pose, then hands over
 * the fade.
 */
#include "ui/transitions/canvas_group_transition.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace sv {

SV_COMPONENT(CanvasGroupTransition);

void CanvasGroupTransition::Describe(Fields& fields) {
  ObjectTransition::Describe(fields);
  fields("group", _group);
}

CanvasGroup& CanvasGroupTransition::group() const { return _group ? *_group : node().RequireComponent<CanvasGroup>(); }

void CanvasGroupTransition::SetTransformHidden() {
  Initialize();
  group().SetAlpha(0);
}

void CanvasGroupTransition::SetTransformShown() {
  Initialize();
  group().SetAlpha(1);
}

void CanvasGroupTransition::PlayShowAnimation(Callback onAnimationComplete) {
  ObjectTransition::PlayShowAnimation(std::move(onAnimationComplete));
  // After the base call, which kills a fade still in flight; that one would otherwise go on
  // writing the same alpha.
  SetTransformHidden();
  RunShow(UiTweens::Fade(group(), 1, showDuration));
}

void CanvasGroupTransition::PlayHideAnimation(Callback onAnimationComplete) {
  ObjectTransition::PlayHideAnimation(std::move(onAnimationComplete));
  SetTransformShown();
  RunHide(UiTweens::Fade(group(), 0, hideDuration));
}

}  // namespace sv
