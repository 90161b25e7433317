/*
 * Plays a looping scale or rotation sequence on its node. StartAnimation builds one cycle and
 * loops it, holding it paused during an initial delay; StopAnimation kills it, cancels the delayed
 * call and resets the node. The animating flag is already true during that delay.
 */
#include "ui/animators/call_to_action_animator.h"

#include "core/helpers/deferred_calls.h"
#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(CallToActionAnimator);

void CallToActionAnimator::Describe(Fields& fields) {
  fields("playWhenEnabled", _playWhenEnabled);
  fields("type", _type);
  fields("duration", _duration);
  fields("amount", _amount);
  fields("ease", _ease);
  fields("repeatDelay", _repeatDelay);
  fields("initialDelay", _initialDelay);
  fields("loopCount", _loopCount);
}

void CallToActionAnimator::OnEnable() {
  if (_playWhenEnabled) StartAnimation();
}

Tweener CallToActionAnimator::BuildCycle() {
  Tweener cycle = Tweens::Sequence(node());
  const auto append = [&](const Tweener& step) { cycle.Append(step.SetEase(_ease)); };
  if (_type == CTAType::Scale) {
    append(Tweens::Scale(node(), _amount, _duration));
    append(Tweens::Scale(node(), 1, _duration));
  } else {
    // Half the time for half the way: with 10 degrees and 0.15 seconds it turns 10, 20 and 10
    // degrees in 0.075, 0.15 and 0.075 seconds.
    append(Tweens::Rotate(node(), _amount, _duration / 2));
    append(Tweens::Rotate(node(), -_amount, _duration));
    append(Tweens::Rotate(node(), 0, _duration / 2));
  }
  // The rest is part of the cycle and so repeats with it: by default 0.3 seconds of motion and 2
  // of rest.
  if (_repeatDelay > 0) cycle.AppendInterval(_repeatDelay);
  return cycle;
}

void CallToActionAnimator::StartAnimation() {
  if (_isAnimating) StopAnimation();
  _tween = BuildCycle().SetLoops(_loopCount).Unscaled();
  if (_initialDelay > 0) {
    _tween.Pause();
    delayedStart = CallInSecondsRealtime(*this, _initialDelay, [this] { _tween.Play(); });
  }
  _isAnimating = true;
}

void CallToActionAnimator::StopAnimation() {
  _tween.Kill();
  // A call still pending would otherwise try to play the killed tween.
  delayedStart.Stop();
  transform().SetLocalScale(1);
  transform().SetLocalRotation(0);
  _isAnimating = false;
}

void CallToActionAnimator::SetComponentEnabled(bool isEnabled) {
  SetEnabled(isEnabled);
  // The switch may already have started or stopped it through OnEnable or OnDisable; the
  // comparison avoids doing so twice.
  if (isEnabled != _isAnimating) isEnabled ? StartAnimation() : StopAnimation();
}

}  // namespace sv
