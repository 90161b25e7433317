/*
 * Holds a yes-or-no answer back until the popup has gone: `Show` presets a no, `Answer` records
 * the choice and starts the close, and `OnHideAnimationComplete` delivers it.
 */
#include "ui/popups/confirmation_popup.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(ConfirmationPopup);

void ConfirmationPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields.Action("AgreeThenClose", [this] { AgreeThenClose(); });
  fields.Action("CancelThenClose", [this] { CancelThenClose(); });
}

void ConfirmationPopup::Show(std::function<void(bool)> onCloseChoice) {
  _onCloseChoice = std::move(onCloseChoice);
  _didAgree = false;
  OpenPopup();
}

void ConfirmationPopup::Answer(bool didAgree) {
  // Taps during the closing animation are dropped, so the first answer stands.
  if (!isOpen()) return;
  _didAgree = didAgree;
  ClosePopup();
}

void ConfirmationPopup::OnHideAnimationComplete() {
  // Either callback may ask the next question.
  const auto onCloseChoice = _onCloseChoice;
  const bool didAgree = _didAgree;
  BasePopup::OnHideAnimationComplete();
  if (onCloseChoice) onCloseChoice(didAgree);
}

}  // namespace sv
