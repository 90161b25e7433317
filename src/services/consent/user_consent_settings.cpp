/*
 * Binds the authored consent fields to members and refuses to finish loading without a tracker.
 */
#include "services/consent/user_consent_settings.h"

#include "engine/prelude.h"
#include "services/consent/a_user_consent_popup.h"
#include "services/consent/user_consent_tracker.h"

namespace sv {

SV_ASSET(UserConsentSettings);

void UserConsentSettings::Describe(Fields& fields) {
  fields("canvas", m_canvas);
  fields("legalTermsPopup", m_legalTermsPopup);
  fields("personalizedAdsPopup", m_personalizedAdsPopup);
  fields("tracker", m_tracker);
  fields("nsUserTrackingUsageDescription", m_nsUserTrackingUsageDescription);
  fields("forceLegalTermsPopup", forceLegalTermsPopup);
}

void UserConsentSettings::OnLoaded() {
  // Only the tracker is checked: an unset canvas or popup template passes here without an error.
  if (!m_tracker) throw ContentError("it needs a tracker");
}

}  // namespace sv
