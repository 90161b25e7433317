/*
 * Holds the timing and the run state that the single-element transitions share. A play call notes
 * the resting state, kills both tweens, stores the callback and raises the play event; the
 * subclass then passes its tween to `RunShow` or `RunHide`. When that tween completes, the
 * callback runs first and the complete event follows.
 */
#include "ui/transitions/object_transition.h"

#include "engine/prelude.h"
#include "ui/transitions/transition_modifier.h"

namespace sv {

void ObjectTransition::Describe(Fields& fields) {
  fields("showDelay", showDelay);
  fields("showDuration", showDuration);
  fields("showEaseType", _showEaseType);
  fields("hideDelay", hideDelay);
  fields("hideDuration", hideDuration);
  fields("hideEaseType", _hideEaseType);
  fields("animationEnabled", animationEnabled);
}

void ObjectTransition::Initialize() {
  if (_isInitialized) return;
  // Modifiers are initialized before the element is measured, and again on later calls for as long
  // as `Measure` answers false.
  for (auto* modifier : node().GetComponents<TransitionModifier>()) modifier->Initialize();
  _isInitialized = Measure();
}

void ObjectTransition::Begin(Callback onAnimationComplete) {
  // Comes before the play event, whose listeners may rely on the state that modifiers note here.
  Initialize();
  CancelAnimation();
  _onAnimationComplete = std::move(onAnimationComplete);
}

void ObjectTransition::PlayShowAnimation(Callback onAnimationComplete) {
  Begin(std::move(onAnimationComplete));
  EventShowAnimationPlay.Raise();
}

void ObjectTransition::PlayHideAnimation(Callback onAnimationComplete) {
  Begin(std::move(onAnimationComplete));
  EventHideAnimationPlay.Raise();
}

void ObjectTransition::RunShow(const Tweener& tween) {
  _showTween = tween.SetDelay(showDelay).SetEase(_showEaseType).OnComplete([this] { CompleteShowAnimation(); }, this);
}

void ObjectTransition::RunHide(const Tweener& tween) {
  _hideTween = tween.SetDelay(hideDelay).SetEase(_hideEaseType).OnComplete([this] { CompleteHideAnimation(); }, this);
}

void ObjectTransition::Report() const {
  // A copy, as the callback may play this transition again with another.
  if (const Callback callback = _onAnimationComplete) callback();
}

void ObjectTransition::CompleteShowAnimation() {
  // Cleared before the report, because the callback may play the transition again and the new
  // tween's handle must survive.
  _showTween = {};
  Report();
  EventShowAnimationComplete.Raise();
}

void ObjectTransition::CompleteHideAnimation() {
  _hideTween = {};
  Report();
  EventHideAnimationComplete.Raise();
}

void ObjectTransition::CompleteTransition() {
  // The list copies both handles before either completes, so a tween that a callback starts is not
  // completed along with them.
  for (const Tweener& tween : {_showTween, _hideTween}) tween.Complete();
}

void ObjectTransition::CancelAnimation() {
  std::exchange(_showTween, {}).Kill();
  std::exchange(_hideTween, {}).Kill();
}

}  // namespace sv
