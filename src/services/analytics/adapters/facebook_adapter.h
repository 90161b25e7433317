#pragma once

#include <string>

#include "services/analytics/event_data.h"

namespace sv {

class AnalyticsModuleSettings;

/// Hands events to the social app-events service, and a purchase when an event has a price, a pack and a currency.
class FacebookAdapter {
 public:
  void Initialize(const AnalyticsModuleSettings& settings);
  void SetCollectAdvertiserID(bool collect);
  void SetAdvertiserTrackingEnabled(bool isEnabled) { advertiserTracking = isEnabled; }
  void TrackEvent(const std::string& eventName, const EventData& parameters);

  bool advertiserTracking = false;

 private:
  bool m_isEnabled = false;
};

}  // namespace sv
