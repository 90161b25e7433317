/*
 * Animates a pointing hand, its shadow and a touch effect by rotating the first two and scaling
 * the third. Press and release are routines that start their tweens and then wait `_tapDuration`;
 * the loops alternate them with a hold in between. `UntapImmediate` sets the released pose without
 * animation, and each loop begins with it.
 */
#include "ui/tutorials/hand_animator.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(HandAnimator);

namespace {

/// The share of a press after which the finger touches.
constexpr float TOUCH_SHARE = 0.8f;

}  // namespace

void HandAnimator::Describe(Fields& fields) {
  fields("startAnimation", _startAnimation);
  fields("hand", _hand);
  fields("shadow", _shadow);
  fields("fingerFX", _fingerFX);
  fields("tapDuration", _tapDuration);
  fields("tapFXDuration", _tapFXDuration);
  fields("tapFXPulseDuration", _tapFXPulseDuration);
  fields("tapFXPulseScale", _tapFXPulseScale);
  fields("untapAngle", _untapAngle);
  fields("shadowTapAngle", _shadowTapAngle);
}

void HandAnimator::Start() {
  if (_startAnimation == StartAnimation::Tapping) StartRoutine(TapLoop());
  if (_startAnimation == StartAnimation::TapAndHold) StartRoutine(TapHoldLoop());
}

void HandAnimator::UntapImmediate() {
  for (const auto& part : {_hand, _shadow, _fingerFX}) Tweens::Kill(*part);
  _hand->transform().SetLocalRotation(_untapAngle);
  // The shadow turns against the hand: with the defaults the hand rests at -18 and the shadow at 0
  // - (-18) = 18.
  _shadow->transform().SetLocalRotation(shadowUntapAngle());
  _fingerFX->transform().SetLocalScale(0);
}

Routine HandAnimator::TapAndHold() {
  Tweens::Rotate(*_hand, 0, _tapDuration);
  Tweens::Rotate(*_shadow, _shadowTapAngle, _tapDuration);
  Tweens::Kill(*_fingerFX);
  const auto pulse = [this] {
    Tweens::Scale(*_fingerFX, _tapFXPulseScale, _tapFXPulseDuration)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tweener::FOREVER, Loop::Yoyo);
  };
  // With the defaults the effect starts at 0.8 * 0.25 = 0.2 s and is full at 0.35 s, when the
  // pulse takes over. The routine itself ends at 0.25 s, so the effect is still growing then.
  Tweens::Scale(*_fingerFX, 1, _tapFXDuration).SetDelay(TOUCH_SHARE * _tapDuration).OnComplete(pulse, this);
  co_await Seconds(_tapDuration);
}

Routine HandAnimator::Untap() {
  Tweens::Rotate(*_hand, _untapAngle, _tapDuration);
  Tweens::Rotate(*_shadow, shadowUntapAngle(), _tapDuration);
  // The pulse repeats without end, so it has to be killed before the effect can shrink.
  Tweens::Kill(*_fingerFX);
  Tweens::Scale(*_fingerFX, 0, _tapFXDuration);
  co_await Seconds(_tapDuration);
}

Routine HandAnimator::Repeat(float holdSeconds) {
  // The host may outlive the hand.
  const Ref<HandAnimator> self = this;
  UntapImmediate();
  // The reference is tested again after the waits, since the hand may go during any of them. With
  // the defaults a tapping round lasts 0.25 + 0.3 + 0.25 = 0.8 s.
  while (self) {
    co_await TapAndHold();
    if (self) EventTapStart.Raise();
    co_await Seconds(holdSeconds);
    if (!self) break;
    EventTapEnd.Raise();
    co_await Untap();
  }
}

}  // namespace sv
