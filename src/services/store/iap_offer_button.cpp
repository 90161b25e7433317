/*
 * Answers a click on an offer with a popup saying that it is not available, and keeps a local
 * count per item of how often the offer was shown.
 */
#include "services/store/iap_offer_button.h"

#include "core/save/save_controller.h"
#include "engine/prelude.h"
#include "engine/ui/rect_transform.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(IAPOfferButton);

void IAPOfferButton::Describe(Fields& fields) {
  fields("gameItemID", gameItemID);
  fields("container", container);
  fields("isDiscounted", isDiscounted);
  BaseButton::Describe(fields);
}

void IAPOfferButton::OnClick() {
  BaseButton::OnClick();
  Log::Info("[IAPOfferButton] {} is not for sale.", gameItemID);
  const auto popups = PopupController::instance();
  // A missing controller gives a null popup too, so the single check below covers both.
  const auto popup = popups ? popups->genericTextPopup() : nullptr;
  if (!popup) return Log::Error("[IAPOfferButton] No text popup to say that {} is not available.", gameItemID);
  popup->Show(SVLocalization::GetTranslation("IAP_NOT_AVAILABLE_TITLE"),
              SVLocalization::GetTranslation("IAP_NOT_AVAILABLE"));
}

void IAPOfferButton::CountShown() const {
  // Without an ID the key would be the bare prefix, shared by every button that has none.
  if (gameItemID.empty()) return;
  SaveController::SetAddInt(std::string(TIMES_SHOWN_KEY_PREFIX) + gameItemID, 1, 0, SaveLocation::LocalOnly);
}

int IAPOfferButton::timesShown() const {
  // Must build the key exactly as `CountShown` does, or the count would not be found.
  return SaveController::GetInt(std::string(TIMES_SHOWN_KEY_PREFIX) + gameItemID);
}

// Tests only the start of the ID, so "24hourpack_2" would match as well.
bool IAPOfferButton::isStarterPack() const { return gameItemID.starts_with("24hourpack"); }

}  // namespace sv
