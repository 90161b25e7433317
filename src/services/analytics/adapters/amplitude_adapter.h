#pragma once

#include <string>

#include "engine/device/analytics_clients.h"
#include "services/analytics/event_data.h"

namespace sv {

class AnalyticsModuleSettings;

/// Hands events, with the user's properties, to the product-analytics service.
class AmplitudeAdapter {
 public:
  /// An empty `customUserId` leaves the client to name the user.
  void Initialize(const AnalyticsModuleSettings& settings, const std::string& customUserId);
  void TrackEvent(const std::string& eventName, const EventData& eventData, const EventData& userData);
  void UploadEvents();
  void TrackRevenue(const std::string& itemId, int quantity, float priceInUSD);
};

/// What a client is handed of the values.
ClientValues ToClientValues(const EventData& data);

}  // namespace sv
