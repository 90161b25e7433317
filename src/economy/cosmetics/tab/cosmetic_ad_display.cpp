/*
 * Passes a tap on the offer, or a successful ad answer, to the page's list display, which gives
 * the item. The tap also moves the ad counter on, while the ad answer does not touch it here.
 */
#include "economy/cosmetics/tab/cosmetic_ad_display.h"

#include "economy/cosmetics/tab/cosmetic_list_display.h"
#include "engine/prelude.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/ad_counter_listener.h"
#include "services/ads/ads_controller.h"

namespace sv {

SV_COMPONENT(CosmeticAdDisplay);

void CosmeticAdDisplay::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("listDisplay", _listDisplay);
  fields("adIcon", _adIcon);
}

void CosmeticAdDisplay::OnEnable() {
  BaseButton::OnEnable();
  // The offer needs no ad, so the ad's mark stays off.
  Log::Info("[CosmeticAdDisplay] ad icon active state is {}", "False");
  if (_adIcon) _adIcon->node().SetActive(false);
}

void CosmeticAdDisplay::OnClick() {
  BaseButton::OnClick();
  AdCounterListener::ProgressWithFreeAd();
  if (_listDisplay) _listDisplay->UnlockAdCosmetic();
}

void CosmeticAdDisplay::OnAdComplete(bool success) {
  // Unsubscribes whatever the result, so that a later ad's answer does not give this item again.
  AdsController::EventRewardAdComplete().Unsubscribe(this);
  if (success && _listDisplay) _listDisplay->UnlockAdCosmetic();
}

}  // namespace sv
