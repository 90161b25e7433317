#pragma once

#include "services/consent/a_user_consent_popup.h"

namespace sv {

/// Asks whether ads may be personalised. Its buttons call "Accept", "Deny" and "Cancel".
class AdTrackingPopup : public AUserConsentPopup {
 public:
  void Describe(Fields& fields) override;

  void OnButtonPressed(EConsent consent);
  void OnAcceptButtonPressed() { OnButtonPressed(EConsent::ACCEPT); }
  void OnDenyButtonPressed() { OnButtonPressed(EConsent::DENY); }
  void OnCancelButtonPressed() { OnButtonPressed(EConsent::CANCEL); }
};

}  // namespace sv
