/*
 * Turns the showing of the personalised-ads popup and its button presses into analytics events,
 * and supplies consent state as user properties.
 */
#include "services/consent/user_consent_tracker.h"

#include "services/consent/user_consent_module.h"

namespace sv {

SV_ASSET(UserConsentTracker);

namespace {

EventData PopupData() { return {{"name", "personalized_ads"}, {"screen_stage", 0}}; }

}  // namespace

// Reads the module at each call, so the values are those of the moment.
void UserConsentUserData::Populate(EventData& userProperties) const {
  userProperties["ads_personalized"] = UserConsentModule::personalizedAds().consent();
  userProperties["user_consent_module_version"] = UserConsentModule::VERSION;
  userProperties["isLAT"] = UserConsentModule::advertisingIdentifier().isTrackingAllowed();
}

void UserConsentTracker::OnAdsPersonalizationPopupShown() {
  // Replaces the whole member, so a "button" left by an earlier press is not sent with this event.
  eventData = PopupData();
  TrackEvent(POPUP_SCREEN_SHOWN, &eventData, ETrackingEndpoint::AMPLITUDE, false);
}

void UserConsentTracker::OnAdsPersonalizationButtonPressed(const std::string& button) {
  eventData = PopupData();
  eventData["button"] = button;
  TrackEvent(POPUP_SCREEN_CLICKED, &eventData, ETrackingEndpoint::AMPLITUDE, false);
}

}  // namespace sv
