/*
 * Ties a modifier to the transition on its node, so that each play event of that transition calls
 * the matching start hook.
 */
#include "ui/transitions/transition_modifier.h"

#include "engine/prelude.h"
#include "ui/transitions/object_transition.h"

namespace sv {

void TransitionModifier::OnCreate() {
  _transition = node().RequireComponent<ObjectTransition>();
  _transition->EventShowAnimationPlay.Subscribe(this, &TransitionModifier::OnShowStart);
  _transition->EventHideAnimationPlay.Subscribe(this, &TransitionModifier::OnHideStart);
}

}  // namespace sv
