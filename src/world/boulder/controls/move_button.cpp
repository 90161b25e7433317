/*
 * Turns a held finger into throttle through PlayerUIControls, and lights the button up meanwhile.
 * Pointer up and disabling both end in Release, which restores the look that OnCreate recorded.
 */
#include "world/boulder/controls/move_button.h"

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "world/boulder/controls/player_ui_controls.h"

namespace sv {

SV_COMPONENT(MoveButton);

void MoveButton::Describe(Fields& fields) {
  fields("isAccelerate", isAccelerate);
  fields("buttonBG", buttonBG);
  fields("arrow", arrow);
  fields("activeButtonColor", activeButtonColor);
}

void MoveButton::OnCreate() {
  _animator = node().RequireComponent<Animator>();
  // Taken before a press can recolour the button, as Release puts these values back.
  _inactiveButtonColor = buttonBG->color();
  _arrowAlpha = arrow->alpha();
}

// Hidden under a finger, it would never hear of the release and the throttle would stick.
void MoveButton::OnDisable() { Release(); }

void MoveButton::OnPointerDown(const PointerEvent&) {
  PlayerUIControls* controls = PlayerUIControls::instance();
  // Leaves `isHeld` false, so the matching pointer up does nothing either.
  if (!controls) return;
  isHeld = true;
  isAccelerate ? controls->PressAccelerate() : controls->PressReverse();
  buttonBG->SetColor(activeButtonColor);
  arrow->SetAlpha(1);
  _animator->Trigger("fire");
}

void MoveButton::OnPointerUp(const PointerEvent&) { Release(); }

void MoveButton::Release() {
  // Only the first release after a press counts. Otherwise disabling a button that nobody holds
  // would clear the push that the other one had set.
  if (!std::exchange(isHeld, false)) return;
  if (PlayerUIControls* controls = PlayerUIControls::instance()) {
    isAccelerate ? controls->ReleaseAccelerate() : controls->ReleaseReverse();
  }
  buttonBG->SetColor(_inactiveButtonColor);
  arrow->SetAlpha(_arrowAlpha);
}

}  // namespace sv
