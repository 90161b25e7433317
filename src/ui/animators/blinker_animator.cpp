/*
 * Blinks a node by tweening an alpha between zero and the value that Start records. Start begins
 * the first blink, and each later enable restarts it from zero.
 */
#include "ui/animators/blinker_animator.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace sv {

SV_COMPONENT(BlinkerAnimator);

namespace {

template <class Faded>
void Blink(Faded& faded, float alpha, float seconds) {
  // A tween left running would write the same alpha as the new one.
  Tweens::Kill(faded);
  faded.SetAlpha(0);
  UiTweens::Fade(faded, alpha, seconds).SetLoops(Tweener::FOREVER, Loop::Yoyo);
}

}  // namespace

void BlinkerAnimator::Describe(Fields& fields) { fields("duration", _duration); }

void BlinkerAnimator::Start() {
  _group = node().GetComponent<CanvasGroup>();
  _image = node().GetComponent<Image>();
  if (_group || _image) _target = _group ? _group->alpha() : _image->alpha();
  // An enable before this point finds no target and does nothing, so the first blink begins here.
  OnEnable();
}

void BlinkerAnimator::OnEnable() {
  if (_target) _group ? Blink(*_group, *_target, _duration) : Blink(*_image, *_target, _duration);
}

void BlinkerAnimator::StopAnimation() {
  if (_group) Tweens::Kill(*_group);
}

}  // namespace sv
