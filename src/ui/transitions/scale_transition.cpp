/*
 * Grows the node to scale 1 or shrinks it to 0 through the base class's tween handling. The still
 * poses use the canvas group's alpha where there is one, and the scale otherwise.
 */
#include "ui/transitions/scale_transition.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"

namespace sv {

SV_COMPONENT(ScaleTransition);

void ScaleTransition::SetShown(float amount) {
  Initialize();
  if (auto* group = node().GetComponent<CanvasGroup>()) return group->SetAlpha(amount);
  transform().SetLocalScale(amount);
}

void ScaleTransition::PlayShowAnimation(Callback onAnimationComplete) {
  ObjectTransition::PlayShowAnimation(std::move(onAnimationComplete));
  auto* group = node().GetComponent<CanvasGroup>();
  // `SetTransformHidden` may have left the group at alpha 0, which would hide the whole growth.
  if (group) group->SetAlpha(1);
  transform().SetLocalScale(group ? 0.001f : 0);
  RunShow(Tweens::Scale(node(), 1, showDuration));
}

void ScaleTransition::PlayHideAnimation(Callback onAnimationComplete) {
  ObjectTransition::PlayHideAnimation(std::move(onAnimationComplete));
  transform().SetLocalScale(1);
  RunHide(Tweens::Scale(node(), 0, hideDuration));
}

}  // namespace sv
