/*
 * Two debug buttons reach into the ad services: one requests an ad straight from the ads
 * controller, the other puts the ad client's report into the shared text popup. Both run the base
 * click first. The second needs an initialized client, and tests for it on enable and again at the
 * tap.
 */
#include "debug/system/ad_buttons.h"

#include "engine/device/ad_client.h"
#include "engine/prelude.h"
#include "engine/ui/controls/button.h"
#include "services/ads/ads_controller.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(PlayAdDebugButton);
SV_COMPONENT(ShowMediationDebuggerButton);

void PlayAdDebugButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("showRewardAd", showRewardAd);
}

void PlayAdDebugButton::OnClick() {
  BaseButton::OnClick();
  if (showRewardAd) {
    AdsController::ShowRewardAd(PLACEMENT, true);
  } else {
    AdsController::ShowInterstitialAd(PLACEMENT);
  }
}

void ShowMediationDebuggerButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("button", _button);
}

void ShowMediationDebuggerButton::OnEnable() {
  // Readiness is read once per enable; enabling the object again refreshes it.
  if (_button) _button->SetInteractable(AdClient::current().isInitialized());
}

void ShowMediationDebuggerButton::OnClick() {
  BaseButton::OnClick();
  const AdClient& client = AdClient::current();
  if (!client.isInitialized()) return Log::Warning("[Debug] The ad client is not ready: it has no debugger to show");
  const Ref<PopupController> popups = PopupController::instance();
  // Without a popup controller this stays empty, so both cases end in the one warning below.
  const Ref<GenericTextPopup> popup = popups ? popups->genericTextPopup() : Ref<GenericTextPopup>();
  if (!popup) return Log::Warning("[Debug] There is no text popup to show the ad client's debugger in");
  popup->Show("Mediation debugger", client.DebuggerReport());
}

}  // namespace sv
