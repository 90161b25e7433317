#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/device/analytics_clients.h"
#include "services/analytics/event_data.h"

namespace sv {

class AnalyticsModuleSettings;

/// Hands events to the app-analytics service, once its client has said that it can work.
class FirebaseAdapter {
 public:
  struct FirebaseEventCache {
    std::string eventName;
    std::vector<AppAnalyticsClient::Parameter> parameters;
  };

  void Initialize(const AnalyticsModuleSettings& settings);
  /// Held while the client has yet to answer, and dropped once it has said that it cannot work.
  void TrackEvent(const std::string& eventName, const EventData& eventData);

  /// Keys with "_" for spaces; a value whose text is a number as that number, any other as its text.
  static std::vector<AppAnalyticsClient::Parameter> ToParameters(const EventData& eventData);

 private:
  void OnDependencies(const std::string& status);

  bool m_isEnabled = false;
  /// None while the client has yet to answer.
  std::optional<bool> m_hasDependenciesOk;
  std::vector<FirebaseEventCache> m_eventsToTrack;
};

}  // namespace sv
