/*
 * Finds the popup of the configured type on a click and shows it.
 */
#include "ui/buttons/open_popup_button.h"

#include "engine/prelude.h"
#include "ui/popups/i_simple_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(OpenPopupButton);

void OpenPopupButton::Describe(Fields& fields) {
  fields("type", type);
  BaseButton::Describe(fields);
}

void OpenPopupButton::OnClick() {
  BaseButton::OnClick();
  const auto popups = PopupController::instance();
  const auto popup = popups ? popups->GetPopup<ISimplePopup>(type) : nullptr;
  // Without a controller the popup is null too, so one check covers both cases.
  if (!popup) return Log::Error("[OpenPopupButton] No popup to open for {}", EnumName(type));
  popup->Show();
}

}  // namespace sv
