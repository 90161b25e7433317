/*
 * On a click, opens the shared energy popup with the title and the offers set in this button's own
 * fields.
 */
#include "economy/energy/open_energy_popup_button.h"

#include "economy/energy/buy_energy_popup.h"
#include "engine/prelude.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(OpenEnergyPopupButton);

void OpenEnergyPopupButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("titleLocalizationKey", titleLocalizationKey);
  fields("titleRawString", titleRawString);
  fields("showAd", showAd);
  fields("showGems", showGems);
}

void OpenEnergyPopupButton::OnClick() {
  BaseButton::OnClick();
  // The localization key wins; the raw string is used only while the key is empty.
  const std::string title =
      titleLocalizationKey.empty() ? titleRawString : SVLocalization::GetTranslation(titleLocalizationKey);
  const Ref<PopupController> popups = PopupController::instance();
  // A missing controller and a missing popup both end as null, so one check and one error cover
  // them.
  const Ref<BuyEnergyPopup> popup = popups ? popups->buyEnergyPopup() : nullptr;
  if (!popup) return Log::Error("[OpenEnergyPopupButton] No energy popup.");
  popup->Show(title, showAd, showGems, nullptr);
}

}  // namespace sv
