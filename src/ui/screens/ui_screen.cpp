/*
 * Shows and hides a screen over several frames, through its transition or, without one, by waiting
 * a frame. Either way ends in a completion method that clears `isAnimating` and raises
 * `EventAnimationComplete`, which the `UIController` counts; an override that leaves out the base
 * call leaves that count waiting.
 */
#include "ui/screens/ui_screen.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "ui/transitions/i_transition.h"

namespace sv {

SV_COMPONENT(UIScreen);

void UIScreen::Describe(Fields& fields) {
  fields("type", type);
  fields("transition", transition);
  fields("canvasGroup", canvasGroup);
  fields("blockInputOnTransition", blockInputOnTransition);
}

void UIScreen::SetActive(bool animate) {
  Enable();
  // Without a group nothing hides the screen here, so its node is active and unmasked from this
  // frame on.
  SetGroupShown(false);
  StartRoutine(ShowNextFrame(animate));
}

Routine UIScreen::ShowNextFrame(bool animate) {
  co_await NextFrame();
  SetGroupShown(true);
  isAnimating = true;
  if (transition && animate) {
    transition->Initialize();
    OnShowAnimationStart();
    transition->PlayShowAnimation([this] { OnShowAnimationComplete(); });
    co_return;
  }
  OnShowAnimationStart();
  // Keeps start and completion a frame apart when there is no animation to wait for.
  co_await NextFrame();
  OnShowAnimationComplete();
}

void UIScreen::SetInactive(bool animate) {
  isAnimating = true;
  OnHideAnimationStart();
  if (transition && animate) {
    transition->PlayHideAnimation([this] { OnHideAnimationComplete(); });
  } else {
    StartRoutine(HideNextFrame());
  }
}

Routine UIScreen::HideNextFrame() {
  co_await NextFrame();
  OnHideAnimationComplete();
}

void UIScreen::OnShowAnimationComplete() {
  isAnimating = false;
  EventAnimationComplete.Raise();
}

void UIScreen::OnHideAnimationComplete() {
  isAnimating = false;
  // Done before the event, so that listeners find the node inactive; the controller reads that
  // state to tell which screens are shown.
  Disable();
  EventAnimationComplete.Raise();
}

void UIScreen::Enable() {
  node().SetActive(true);
  EventSetActive.Raise();
}

void UIScreen::Disable() {
  node().SetActive(false);
  EventSetInactive.Raise();
}

void UIScreen::SetGroupShown(bool isShown) {
  if (!canvasGroup) return;
  canvasGroup->SetAlpha(isShown ? 1 : 0);
  canvasGroup->SetInteractable(isShown);
  canvasGroup->SetBlocksPointer(isShown);
}

}  // namespace sv
