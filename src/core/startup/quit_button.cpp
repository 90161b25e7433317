#include "core/startup/quit_button.h"

#include "engine/device/application.h"
#include "engine/prelude.h"
#include "ui/popups/confirmation_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(QuitButton);

void QuitButton::OnClick() {
  BaseButton::OnClick();
  PopupController::instance()->quitConfirmationPopup()->Show(OnQuitChoice);
}

void QuitButton::OnQuitChoice(bool didAgree) {
  if (!didAgree) return;
  Log::Info("[QuitButton] Quitting Application");
  Application::Quit();
}

}  // namespace sv
