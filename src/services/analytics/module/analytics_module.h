#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "services/analytics/a_scriptable_tracker.h"
#include "services/analytics/module/track_event_cache_data_queue.h"

namespace sv {

class AdjustAdapter;
class AmplitudeAdapter;
class AnalyticsModuleSettings;
class AnalyticsModuleTracker;
class FacebookAdapter;
class FirebaseAdapter;
class InstallParameters;
struct Attribution;

/// Takes the trackers' events to the four services: with every tracker's user properties, held back until a session is
/// open and the install's attribution is known, and kept in a stored queue until they have gone out, one a frame.
///
/// It lives on a hidden node of its own that survives scene loads, made by `Initialize`.
class AnalyticsModule : public Component {
 public:
  /// Stands for a null value wherever values are kept as text.
  static constexpr std::string_view STRING_NULL_VALUE = "__ANALYTICS_MODULE_NULL_VALUE";

  /// Sets up the services and opens the first session. The task never fails: it answers false, and the reason is
  /// logged, when the set-up broke off. Once initialised, a second call answers true at once.
  static Task<bool> Initialize(std::string customUserId);
  /// From the moment the services are set up and the first session is open.
  static bool isInitialized();
  /// Loaded by `Initialize`; until then the asset's values as authored.
  static AnalyticsModuleSettings& settings();
  /// Every tracker's user properties and the install's. Empty, with an error logged, before `isInitialized`. The same
  /// dictionary every time: good until the next call.
  static const EventData& GetAllUserData();
  /// Null when there is none.
  static const EventData::Value* GetUserData(std::string_view key);
  /// One line an entry: key, ": " and value.
  static std::string LogDictionary(const EventData& dictionary);

  AnalyticsModule();
  ~AnalyticsModule() override;

  void LateUpdate() override;

 private:
  struct EventCache {
    std::string eventName;
    std::optional<EventData> eventData;
    ETrackingEndpoint endPoint;
  };

  static Task<bool> InternalInitialize(std::string customUserId);
  Task<> InstanceInitialize(std::string customUserId);

  void OnAdjustAttributionChanged(const Attribution& attribution);
  void OnEvenTracked(std::string_view eventName, const EventData* eventData, ETrackingEndpoint endPoint,
                     bool forceEndpoint);
  void TrackRevenue(std::string_view itemId, int quantity, float priceInUsd);
  /// Sends it, or queues it while events are held back.
  void TrackEvent(std::string_view eventName, const EventData* eventData, ETrackingEndpoint endPoint);
  void InternalTrackEvent(const std::string& eventName, EventData& userData, const EventData& eventData,
                          ETrackingEndpoint endPoint);
  void TrackCachedEvents();
  bool CanDeliver() const;

  void OnApplicationPause(bool paused);
  void OnApplicationQuit();
  void SaveQueueIfDirty();

  std::vector<EventCache> m_eventsBeforeSession;
  TrackEventCacheDataQueue m_eventsToTrack;
  EventData m_eventDataDict;
  EventData m_userDataDict;
  std::unique_ptr<AmplitudeAdapter> m_amplitude;
  std::unique_ptr<FirebaseAdapter> m_firebase;
  std::unique_ptr<FacebookAdapter> m_facebook;
  std::unique_ptr<AdjustAdapter> m_adjust;
  std::unique_ptr<InstallParameters> m_installParameters;
  std::shared_ptr<AnalyticsModuleTracker> m_analyticsTracker;
  std::vector<std::shared_ptr<AScriptableTracker>> m_trackers;
  bool m_isApplicationPaused = false;
  /// A session left open by a launch that was killed still reads as open, so events wait for the services to be set
  /// up as well.
  bool m_areServicesReady = false;
};

}  // namespace sv
