#pragma once

#include "services/analytics/a_scriptable_tracker.h"

namespace sv {

/// The record of a tracker that stores nothing.
class AFakeAnalyticsUserData {
 public:
  void Save() const {}
};

/// The shape of a tracker, for building a module without analytics: nothing it does has any effect.
template <class T>
class AFakeAnalyticsTracker : public Asset {
 public:
  int executionOrder() const { return 0; }
  T userData() const { return T(); }

  void OnBeforeTrackEvent(std::string_view /*eventName*/) {}
  void PopulateExtraEventData(std::string_view /*eventName*/, EventData& /*eventData*/) {}
  void OnApplicationPause(bool /*paused*/) {}
  void TrackEvent(std::string_view /*eventName*/, const EventData* /*eventData*/) {}
  void TrackRevenue(std::string_view /*itemId*/, int /*quantity*/, float /*priceInUSD*/) {}
  void ForceUpdateAppsFlyerConversionData(const EventData& /*conversionData*/) {}

  SessionInterruptionToken interruptionToken;
  EventData eventData;
};

}  // namespace sv
