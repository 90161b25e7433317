/*
 * Turns a click into a question and quits only after a yes. Without a popup the click is logged
 * and the game goes on.
 */
#include "core/startup/quit_button.h"

#include "engine/device/application.h"
#include "engine/prelude.h"
#include "ui/popups/confirmation_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(QuitButton);

void QuitButton::OnClick() {
  BaseButton::OnClick();
  const auto popups = PopupController::instance();
  const auto question = popups ? popups->quitConfirmationPopup() : nullptr;
  if (!question) return Log::Error("[QuitButton] There is no quit confirmation to ask");
  // The handler is static, so the answer does not depend on this button still being there.
  question->Show(OnQuitChoice);
}

void QuitButton::OnQuitChoice(bool didAgree) {
  if (!didAgree) return;
  Log::Info("[QuitButton] Quitting Application");
  Application::Quit();
}

}  // namespace sv
