/*
 * Pairs a class that fills user properties with the tracker templated on it, which sends the popup
 * events.
 */
#pragma once

#include "services/analytics/a_scriptable_tracker.h"

namespace sv {

class UserConsentUserData : public AModuleAnalyticsUserData {
 public:
  // Writes its own keys into the caller's data, replacing values already under them and leaving
  // the others alone.
  void Populate(EventData& userProperties) const override;
};

/// Reports the personalised-ads popup.
class UserConsentTracker : public AModuleAnalyticsTracker<UserConsentUserData> {
 public:
  static constexpr std::string_view POPUP_SCREEN_SHOWN = "POPUP_SCREEN_SHOWN";
  static constexpr std::string_view POPUP_SCREEN_CLICKED = "POPUP_SCREEN_CLICKED";

  std::string moduleName() const override { return "UserConsent_Analytics_UserData"; }

  void OnAdsPersonalizationPopupShown();
  void OnAdsPersonalizationButtonPressed(const std::string& button);
};

}  // namespace sv
