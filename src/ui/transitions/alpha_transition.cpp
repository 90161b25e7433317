/*
 * Fades the node's image between alpha 0 and `_showAlpha`. A play call goes to the base first,
 * which cancels the previous run, keeps the callback and raises the play event. It then sets the
 * opposite pose and hands a fade to the base, which adds delay and ease and reports at the end.
 */
#include "ui/transitions/alpha_transition.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace sv {

SV_COMPONENT(AlphaTransition);

void AlphaTransition::Describe(Fields& fields) {
  ObjectTransition::Describe(fields);
  fields("showAlpha", _showAlpha);
  fields("hideOnAwake", hideOnAwake);
  fields("showOnAwake", showOnAwake);
  fields("ignoreTimeScale", ignoreTimeScale);
}

Image& AlphaTransition::image() const { return node().RequireComponent<Image>(); }

void AlphaTransition::OnCreate() {
  if (hideOnAwake) PlayHideAnimation({});
  // With both flags set the show wins, as its play call cancels the hide just started.
  if (showOnAwake) PlayShowAnimation({});
}

void AlphaTransition::SetTransformHidden() {
  Initialize();
  image().SetAlpha(0);
}

void AlphaTransition::SetTransformShown() {
  Initialize();
  image().SetAlpha(_showAlpha);
}

void AlphaTransition::PlayShowAnimation(Callback onAnimationComplete) {
  ObjectTransition::PlayShowAnimation(std::move(onAnimationComplete));
  // The base call has already raised the play event, so modifiers on the node still start; the
  // complete event is not raised on this path.
  if (!animationEnabled) return Report();
  SetTransformHidden();
  RunShow(UiTweens::Fade(image(), _showAlpha, showDuration).Unscaled(ignoreTimeScale));
}

void AlphaTransition::PlayHideAnimation(Callback onAnimationComplete) {
  ObjectTransition::PlayHideAnimation(std::move(onAnimationComplete));
  if (!animationEnabled) return Report();
  SetTransformShown();
  RunHide(UiTweens::Fade(image(), 0, hideDuration).Unscaled(ignoreTimeScale));
}

}  // namespace sv
