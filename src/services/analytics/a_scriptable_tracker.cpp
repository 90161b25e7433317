/*
 * Turns the calls that trackers make into raises of two events that all trackers share. Nothing is
 * queued or filtered here: a call reaches whoever listens at that moment, with its arguments
 * unchanged. A progression event is first turned into its name and then takes the same path as any
 * other event.
 */
#include "services/analytics/a_scriptable_tracker.h"

#include "engine/base/global.h"

namespace sv {

SV_ASSET(NoUserDataScriptableTracker);

namespace {

struct TrackerEvents {
  Event<std::string_view, const EventData*, ETrackingEndpoint, bool> event;
  Event<std::string_view, int, float> revenue;
};

// The adjust adapter recognises these exact spellings, so a renamed one must change in both
// places. D3PROGRESSION_TOP_20 goes out under its name, not as 3020.
std::string_view NameOf(EProgressionEvent event) {
  switch (event) {
    case EProgressionEvent::D3PROGRESSION_TOP_5: return "D3PROGRESSION_TOP_5";
    case EProgressionEvent::D3PROGRESSION_TOP_20: return "D3PROGRESSION_TOP_20";
    case EProgressionEvent::D3PROGRESSION_TOP_50: return "D3PROGRESSION_TOP_50";
  }
  return "";
}

}  // namespace

Event<std::string_view, const EventData*, ETrackingEndpoint, bool>& AScriptableTracker::onEventTracked() {
  return Global<TrackerEvents>().event;
}

Event<std::string_view, int, float>& AScriptableTracker::onRevenueTracked() { return Global<TrackerEvents>().revenue; }

void AScriptableTracker::TrackEvent(std::string_view eventName, const EventData* eventData, ETrackingEndpoint endPoint,
                                    bool forceEndpoint) {
  onEventTracked().Raise(eventName, eventData, endPoint, forceEndpoint);
}

void AScriptableTracker::TrackRevenue(std::string_view itemId, int quantity, float priceInUsd) {
  onRevenueTracked().Raise(itemId, quantity, priceInUsd);
}

void AScriptableTracker::TrackProgressionEvent(EProgressionEvent progressionEvent,
                                               const EventData* callbackParameters) {
  // Addressed to ADJUST, but not forced to it alone.
  TrackEvent(NameOf(progressionEvent), callbackParameters, ETrackingEndpoint::ADJUST, false);
}

}  // namespace sv
