/*
 * Binds named actions to one SampleTracker, so that its events and switches can be tried by hand.
 * StartLevel picks the number that a later CompleteLevel reports, and the two toggles change the
 * tracker rather than this component. The level actions and the toggles need `_tracker` to be set
 * before they run.
 */
#include "services/analytics/sample/analytics_sample.h"

#include "engine/device/application.h"
#include "engine/prelude.h"
#include "services/analytics/module/analytics_module.h"
#include "services/analytics/sample/sample_tracker.h"

namespace sv {

SV_COMPONENT(AnalyticsSample);

void AnalyticsSample::Describe(Fields& fields) {
  fields("tracker", _tracker);
  fields.Action("StartModule", [this] { StartModule(); });
  fields.Action("StartLevel", [this] { StartLevel(); });
  // Reports the level of the last StartLevel, or 1 if none has run. A draw below 0.5 counts as a
  // win.
  fields.Action("CompleteLevel", [this] { _tracker->OnLevelCompleted(level, Random::Value() < 0.5f); });
  fields.Action("ToggleEndpoint", [this] { ToggleEndpoint(); });
  fields.Action("ToggleInterruption", [this] { ToggleInterruption(); });
  fields.Action("PrintUserProperties", [this] { PrintUserProperties(); });
  fields.Action("Quit", Application::Quit);
}

void AnalyticsSample::StartModule() { AnalyticsModule::Initialize(""); }

void AnalyticsSample::StartLevel() {
  level = Random::Range(1, 10);
  _tracker->OnLevelStarted(level);
}

void AnalyticsSample::ToggleEndpoint() {
  using enum ETrackingEndpoint;
  // An endpoint other than AMPLITUDE leads back to AMPLITUDE, so the first press on a new tracker
  // selects FIREBASE.
  _tracker->endpoint = _tracker->endpoint == AMPLITUDE ? FIREBASE : AMPLITUDE;
}

void AnalyticsSample::ToggleInterruption() {
  // A reference, so that the flip reaches the tracker's token and not a local copy.
  bool& isBlocking = _tracker->interruptionToken.isActive;
  isBlocking = !isBlocking;
  Log::Info("{}", isBlocking ? "Blocking events!" : "Unblocking events!");
}

void AnalyticsSample::PrintUserProperties() {
  Log::Info("{}", AnalyticsModule::LogDictionary(AnalyticsModule::GetAllUserData()));
}

}  // namespace sv
