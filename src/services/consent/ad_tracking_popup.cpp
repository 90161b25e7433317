/*
 * Sends three button actions through one handler, which gives the answer and hides the popup.
 */
#include "services/consent/ad_tracking_popup.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(AdTrackingPopup);

void AdTrackingPopup::Describe(Fields& fields) {
  fields.Action("Accept", [this] { OnAcceptButtonPressed(); });
  fields.Action("Deny", [this] { OnDenyButtonPressed(); });
  fields.Action("Cancel", [this] { OnCancelButtonPressed(); });
}

void AdTrackingPopup::OnButtonPressed(EConsent consent) {
  // This resolves the task that ShowPopupWithResult awaits.
  Close(consent);
  node().SetActive(false);
}

}  // namespace sv
