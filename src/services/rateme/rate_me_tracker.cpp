/*
 * Fills one shared eventData for the popup analytics events and keeps the interruption token
 * active while an expected application pause lasts.
 */
#include "services/rateme/rate_me_tracker.h"

namespace sv {

SV_ASSET(RateMeTracker);

void RateMeTracker::OnPopupShown(int stage) {
  // Cleared first, or the button of an earlier event would stay in this one.
  eventData.Clear();
  eventData["name"] = "rate_me";
  eventData["screen_stage"] = stage;
  TrackEvent(AnalyticsEvents_RateMe::POPUP_SCREEN_SHOWN, &eventData, ETrackingEndpoint::AMPLITUDE, false);
}

void RateMeTracker::OnPopupButtonPressed(int stage, const std::string& button) {
  eventData.Clear();
  eventData["name"] = "rate_me";
  eventData["screen_stage"] = stage;
  eventData["button"] = button;
  TrackEvent(AnalyticsEvents_RateMe::POPUP_SCREEN_CLICKED, &eventData, ETrackingEndpoint::AMPLITUDE, false);
}

void RateMeTracker::OnApplicationPause(bool paused) {
  if (!expectOnApplicationPause) return;
  interruptionToken.isActive = paused;
  // Coming back ends the expectation, so later pauses are ignored until it is set again.
  if (!paused) expectOnApplicationPause = false;
}

}  // namespace sv
