/*
 * Gives a button its press feedback and hands its click to a virtual OnClick. OnCreate subscribes
 * to the click and chooses the image; the pointer handlers then enlarge it on a press, shrink it
 * when the pointer leaves or lifts, and enlarge it again if the pointer returns while still held.
 */
#include "ui/buttons/base_button.h"

#include "engine/animation/tween.h"
#include "engine/prelude.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(BaseButton);

namespace {

constexpr float PRESSED_SCALE = 1.1f;
constexpr float PRESS_PITCH = 1.7f;

}  // namespace

void BaseButton::Describe(Fields& fields) {
  fields("buttonImage", _buttonImage);
  fields("scaleImage", _scaleImage);
}

Button& BaseButton::button() const { return node().RequireComponent<Button>(); }

void BaseButton::OnCreate() {
  // The exact type is compared, so a subclass stays while the plain button beside it steps aside.
  // Returning before the subscription keeps the plain one from answering the same click.
  if (typeid(*this) == typeid(BaseButton) && node().GetComponents<BaseButton>().size() > 1) return SetEnabled(false);
  button().onClick.Subscribe(this, [this] { OnClick(); });
  if (!_buttonImage) _buttonImage = button().image();
}

void BaseButton::OnClick() { SoundManager::PlaySound("ButtonClick", false); }

void BaseButton::OnPointerDown(const PointerEvent&) {
  if (_scaleImage) {
    _isPointerDown = true;
    ScaleImage(PRESSED_SCALE, Ease::OutCubic);
  }
  SoundManager::PlaySound("ButtonClick", PRESS_PITCH);
}

void BaseButton::OnPointerUp(const PointerEvent&) {
  ScaleImage(1);
  _isPointerDown = false;
  _isPointerHover = false;
}

void BaseButton::OnPointerExit(const PointerEvent&) {
  _isPointerHover = false;
  if (_isPointerDown) ScaleImage(1);
}

void BaseButton::OnPointerEnter(const PointerEvent&) {
  _isPointerHover = true;
  if (_isPointerDown) ScaleImage(PRESSED_SCALE, Ease::InCubic);
}

void BaseButton::ScaleImage(float scale, Ease ease) {
  // Unscaled, so the feedback still moves when game time is stopped.
  if (_buttonImage) Tweens::Scale(_buttonImage->node(), scale, TWEEN_TIME).SetEase(ease).Unscaled();
}

}  // namespace sv
