/*
 * Swings its node between a low and a high point around its rest position. Start records that
 * position, so nothing may displace the node earlier; enabling restarts the swing from the low
 * point, and disabling puts the node back.
 */
#include "ui/animators/violator_animator.h"

#include "engine/prelude.h"
#include "engine/ui/ui_tweens.h"

namespace sv {

SV_COMPONENT(ViolatorAnimator);

void ViolatorAnimator::Describe(Fields& fields) {
  fields("moveDistance", _moveDistance);
  fields("moveDuration", _moveDuration);
}

void ViolatorAnimator::Start() {
  _initialAnchoredPosition = transform().anchoredPosition();
  OnEnable();
}

void ViolatorAnimator::OnEnable() {
  if (!_initialAnchoredPosition) return;
  // Half to each side: a distance of 20 runs from 10 below to 10 above.
  const Vec2 reach(0, _moveDistance / 2);
  Tweens::Kill(node());
  transform().SetAnchoredPosition(*_initialAnchoredPosition - reach);
  UiTweens::AnchoredMove(node(), *_initialAnchoredPosition + reach, _moveDuration)
      .SetLoops(Tweener::FOREVER, Loop::Yoyo);
}

void ViolatorAnimator::OnDisable() {
  if (!_initialAnchoredPosition) return;
  Tweens::Kill(node());
  transform().SetAnchoredPosition(*_initialAnchoredPosition);
}

}  // namespace sv
