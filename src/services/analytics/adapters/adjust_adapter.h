#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/analytics_clients.h"
#include "services/analytics/event_data.h"

namespace sv {

class AnalyticsModuleSettings;
class AnalyticsModuleTracker;

/// Hands events to the attribution service by their event token, and the install's attribution back to the module.
class AdjustAdapter {
 public:
  static constexpr std::string_view PROGRESSION_EVENTS_TRACKED_KEY = "PROGRESSION_EVENTS_TRACKED_KEY";

  AdjustAdapter(std::shared_ptr<AnalyticsModuleSettings> settings,
                std::shared_ptr<AnalyticsModuleTracker> analyticsTracker);
  ~AdjustAdapter();

  /// Starts the client, unless the service is switched off. Each attribution that it reports reaches
  /// `onAttributionChanged` on the main thread, in the order they came.
  void Initialize(std::function<void(const Attribution&)> onAttributionChanged);
  /// By the client, on any thread.
  void AttributionChangedDelegate(const Attribution& attribution);
  /// Takes "price", "currency" and "transactionId" out of `parameters` for the revenue.
  void TrackEvent(const std::string& eventName, EventData parameters);

  /// Whether the name is one of the progression events, by name or number.
  static bool IsProgressionEvent(std::string_view eventName);
  /// Six lower-case letters and digits, at least one a letter, so that it is never taken for a progression event.
  static bool IsEventToken(std::string_view token);

 private:
  struct Handover;

  bool CanTrackEvent(const std::string& eventName);
  bool CanTrackProgressionEvent(const std::string& eventName);

  std::shared_ptr<AnalyticsModuleSettings> m_settings;
  std::shared_ptr<AnalyticsModuleTracker> m_analyticsTracker;
  std::vector<std::string> m_progressionEventsTracked;
  std::shared_ptr<Handover> m_handover;
};

}  // namespace sv
