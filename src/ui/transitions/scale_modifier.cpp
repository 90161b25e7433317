/*
 * Runs a scale tween beside the node's transition, with that transition's duration and delay but
 * its own eases. The transition has `Initialize` note the resting scale before it raises a play
 * event; a show ends at that scale and a hide starts from it.
 */
#include "ui/transitions/scale_modifier.h"

#include "engine/prelude.h"
#include "ui/transitions/object_transition.h"

namespace sv {

SV_COMPONENT(ScaleModifier);

void ScaleModifier::Describe(Fields& fields) {
  fields("showStartScale", _showStartScale);
  fields("showEase", _showEase);
  fields("hideEndScale", _hideEndScale);
  fields("hideEase", _hideEase);
}

void ScaleModifier::Initialize() { _initialScale = transform().localScale(); }

void ScaleModifier::OnShowStart() {
  Scale(_showStartScale, _initialScale, _transition->showDuration).SetEase(_showEase).SetDelay(_transition->showDelay);
}

void ScaleModifier::OnHideStart() {
  Scale(_initialScale, _hideEndScale, _transition->hideDuration).SetEase(_hideEase).SetDelay(_transition->hideDelay);
}

Tweener ScaleModifier::Scale(Vec2 from, Vec2 to, float seconds) {
  // A tween left from the other direction would fight over the same scale.
  tween.Kill();
  transform().SetLocalScale(from);
  return tween = Tweens::Scale(node(), to, seconds);
}

}  // namespace sv
