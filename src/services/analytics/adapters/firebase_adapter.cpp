/*
 * Converts events into the app-analytics client's parameters and sends them once the client has
 * reported on its dependencies. Until that answer arrives, converted events wait in a list; a good
 * answer sends them in the order they came. The answer is posted through the engine before it
 * touches the adapter's state.
 */
#include "services/analytics/adapters/firebase_adapter.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "services/analytics/module/analytics_module.h"
#include "services/analytics/module/analytics_module_settings.h"

namespace sv {

std::vector<AppAnalyticsClient::Parameter> FirebaseAdapter::ToParameters(const EventData& eventData) {
  std::vector<AppAnalyticsClient::Parameter> parameters;
  for (const auto& [key, value] : eventData) {
    const std::string name = ReplaceAll(key, " ", "_");
    const std::optional<std::string> text = EventData::TextOf(value);
    if (!text) {
      parameters.emplace_back(name, std::string(AnalyticsModule::STRING_NULL_VALUE));
    } else if (const std::optional<double> number = ParseNumber<double>(*text)) {
      // The decision rests on the text, not the stored type: an int 42 and a string "42" both go
      // out as the number 42, while true goes out as the text "True".
      parameters.emplace_back(name, *number);
    } else {
      parameters.emplace_back(name, *text);
    }
  }
  return parameters;
}

void FirebaseAdapter::Initialize(const AnalyticsModuleSettings& settings) {
  m_isEnabled = settings.isFirebaseEnabled();
  if (!m_isEnabled) return;
  // The answer may come on the client's thread.
  AppAnalyticsClient::current().CheckAndFixDependencies(
      [this](const std::string& status) { Engine::Post([this, status] { OnDependencies(status); }); });
}

void FirebaseAdapter::OnDependencies(const std::string& status) {
  // Any status other than this exact word counts as a failure.
  if (status != "Available") {
    Log::Error("Could not resolve all Firebase dependencies: {}", status);
    m_hasDependenciesOk = false;
    return;
  }
  m_hasDependenciesOk = true;
  for (const FirebaseEventCache& held : m_eventsToTrack)
    AppAnalyticsClient::current().LogEvent(held.eventName, held.parameters);
  m_eventsToTrack.clear();
}

void FirebaseAdapter::TrackEvent(const std::string& eventName, const EventData& eventData) {
  if (!m_isEnabled) return;
  // This asks whether there is an answer at all; the branch below asks what it was. Held events
  // are converted now, so later changes to the caller's data do not reach them.
  if (!m_hasDependenciesOk) {
    m_eventsToTrack.push_back({eventName, ToParameters(eventData)});
  } else if (*m_hasDependenciesOk) {
    AppAnalyticsClient::current().LogEvent(eventName, ToParameters(eventData));
  }
}

}  // namespace sv
