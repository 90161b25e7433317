/*
 * Opens the single-offer popup with fixed offer ids. Each action fetches the popup anew through
 * one helper and passes no callback as the last argument. The offers differ in their id and in
 * what goes with it: an expiry time or a text.
 */
#include "debug/store_showcase.h"

#include "engine/prelude.h"
#include "services/store/iap_popup.h"
#include "services/store/iap_upsell_popup.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"

namespace sv {
namespace {

// Logs the missing popup itself, so callers just test the result and do nothing when it is empty.
Ref<IAPUpsellPopup> Upsell() {
  const auto popups = PopupController::instance();
  const Ref<IAPUpsellPopup> upsell = popups ? popups->iapUpsellPopup() : nullptr;
  if (!upsell) Log::Error("[StoreShowcase] No single-offer popup.");
  return upsell;
}

// The expiry is read at the press, and the three starter packs share it.
void ShowStarter(const std::string& id) {
  if (const auto upsell = Upsell()) upsell->ShowWithExpiry(id, StarterPack::expiryTime(), nullptr);
}

}  // namespace

SV_COMPONENT(StoreShowcase);

void StoreShowcase::Describe(Fields& fields) {
  fields.Action("Starter1", [] { ShowStarter("24hourpack_type1"); });
  fields.Action("Starter2", [] { ShowStarter("24hourpack_type2"); });
  fields.Action("Starter3", [] { ShowStarter("24hourpack_type3"); });
  fields.Action("PermaBooster", [] {
    // Passes -1 where the starter packs pass their expiry time.
    if (const auto upsell = Upsell()) upsell->ShowWithExpiry("permaBooster", -1, nullptr);
  });
  fields.Action("Key", [] {
    if (const auto upsell = Upsell()) {
      // The key goes through Show, which takes a translated text in place of an expiry.
      upsell->Show(std::string(IAPUpsellPopup::KEY_ID), SVLocalization::GetTranslation("IAP_UPSELL_BUY_KEYS"), nullptr);
    }
  });
  fields.Action("Other", [] {
    if (const auto upsell = Upsell()) upsell->ShowWithExpiry("extraslot", -1, nullptr);
  });
}

}  // namespace sv
