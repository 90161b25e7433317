/*
 * Routes events raised by the trackers to Amplitude, Firebase, Adjust and Facebook. An event
 * passes up to two waiting places: a list in memory until the services are ready and a session is
 * open, then a stored queue until the install parameters can be sent. In TrackEvent the trackers
 * add their extra data and user properties, and InternalTrackEvent hands the result to one
 * service. LateUpdate drains the stored queue and switches the component off when it is empty. The
 * set-up order matters, because starting the session already raises events.
 */
#include "services/analytics/module/analytics_module.h"

#include <algorithm>

#include "engine/device/application.h"
#include "engine/prelude.h"
#include "services/analytics/adapters/adjust_adapter.h"
#include "services/analytics/adapters/amplitude_adapter.h"
#include "services/analytics/adapters/facebook_adapter.h"
#include "services/analytics/adapters/firebase_adapter.h"
#include "services/analytics/module/analytics_module_settings.h"
#include "services/analytics/module/analytics_module_tracker.h"
#include "services/analytics/module/install_parameters.h"
#include "services/consent/user_consent_module.h"

namespace sv {

SV_COMPONENT(AnalyticsModule);

namespace {

// Shared by the static methods. The dictionary is the one GetAllUserData refills and returns by
// reference.
struct ModuleState {
  bool isInitialized = false;
  std::shared_ptr<AnalyticsModuleSettings> settings;
  Ref<AnalyticsModule> m_instance;
  EventData m_allUserData;
};

ModuleState& state() { return Global<ModuleState>(); }

// An event meant for Adjust or Amplitude goes to both unless the caller insists on one. Firebase
// and Facebook events are not copied.
bool IsCopiedToBoth(ETrackingEndpoint endPoint, bool forceEndpoint) {
  return !forceEndpoint && (endPoint == ETrackingEndpoint::ADJUST || endPoint == ETrackingEndpoint::AMPLITUDE);
}

}  // namespace

AnalyticsModule::AnalyticsModule() = default;
AnalyticsModule::~AnalyticsModule() = default;

// Exceptions from the set-up end here, so callers need to check just the answer.
Task<bool> AnalyticsModule::Initialize(std::string customUserId) {
  try {
    co_return co_await InternalInitialize(std::move(customUserId));
  } catch (const std::exception& error) {
    Log::Error("[AnalyticsModule] Initialization failed: {}", error.what());
    co_return false;
  }
}

bool AnalyticsModule::isInitialized() { return state().isInitialized; }

AnalyticsModuleSettings& AnalyticsModule::settings() {
  std::shared_ptr<AnalyticsModuleSettings>& settings = state().settings;
  // A failed search is not remembered, so the next call looks again.
  if (!settings) settings = Content::Find<AnalyticsModuleSettings>(AnalyticsModuleSettings::SETTINGS_RESOURCE_PATH);
  return settings ? *settings : Content::Get<AnalyticsModuleSettings>(AnalyticsModuleSettings::SETTINGS_RESOURCE_PATH);
}

const EventData& AnalyticsModule::GetAllUserData() {
  EventData& all = state().m_allUserData;
  // Cleared before the check, so that the early return hands out an empty dictionary and not the
  // previous answer.
  all.Clear();
  const AnalyticsModule* module = state().m_instance.get();
  if (!state().isInitialized || !module) {
    Log::Error("Analytics Module needs to be initialized!");
    return all;
  }
  for (const auto& tracker : module->m_trackers) tracker->GetUserData().Populate(all);
  module->m_installParameters->Populate(all);
  return all;
}

const EventData::Value* AnalyticsModule::GetUserData(std::string_view key) { return GetAllUserData().Find(key); }

std::string AnalyticsModule::LogDictionary(const EventData& dictionary) {
  std::string text;
  for (const auto& [key, value] : dictionary) {
    text += fmt::format("{}: {}\n", key, EventData::TextOf(value).value_or("null"));
  }
  return text;
}

Task<bool> AnalyticsModule::InternalInitialize(std::string customUserId) {
  if (state().isInitialized) co_return true;
  AnalyticsModule& module = CreateNode("__AnalyticsModule__").AddComponent<AnalyticsModule>();
  // Set before the set-up runs, because isInitialized turns true inside it and GetAllUserData then
  // needs the instance.
  state().m_instance = &module;
  co_await module.InstanceInitialize(std::move(customUserId));
  co_return true;
}

Task<> AnalyticsModule::InstanceInitialize(std::string customUserId) {
  Scenes::MakePersistent(node());
  // Keeps LateUpdate from draining the queue until the wait at the end is over.
  SetEnabled(false);
  // Drops whatever an earlier call to settings() cached, so that the set-up works on a fresh load.
  state().settings = nullptr;
  AnalyticsModuleSettings& loaded = settings();
  const std::shared_ptr<AnalyticsModuleSettings> shared = state().settings;
  // Events left over from an earlier launch come back here, and new ones line up behind them.
  m_eventsToTrack = TrackEventCacheDataQueue::Load();
  m_installParameters = UserDataLoader::Load<InstallParameters>(std::string(InstallParameters::PLAYER_PREFS_KEY));

  m_trackers = loaded.trackers;
  for (const auto& tracker : m_trackers) {
    // Searched before the sort, so the order in the settings decides which session tracker is
    // taken, not the execution order.
    if (auto session = std::dynamic_pointer_cast<AnalyticsModuleTracker>(tracker)) {
      m_analyticsTracker = std::move(session);
      break;
    }
  }
  if (!m_analyticsTracker) throw ContentError("the analytics settings name no session tracker");
  // Being stable, the sort leaves trackers with equal execution order as the settings list them.
  std::ranges::stable_sort(m_trackers, {}, [](const auto& tracker) { return tracker->executionOrder(); });

  // Subscribed before the wait below, so events raised meanwhile are caught; CanDeliver is still
  // false and they go to the list in memory.
  AScriptableTracker::onRevenueTracked().Subscribe(this, &AnalyticsModule::TrackRevenue);
  AScriptableTracker::onEventTracked().Subscribe(this, &AnalyticsModule::OnEvenTracked);
  Application::pauseChanged().Subscribe(this, &AnalyticsModule::OnApplicationPause);
  Application::quitting().Subscribe(this, &AnalyticsModule::OnApplicationQuit);

  m_amplitude = std::make_unique<AmplitudeAdapter>();
  m_firebase = std::make_unique<FirebaseAdapter>();
  m_facebook = std::make_unique<FacebookAdapter>();
  m_adjust = std::make_unique<AdjustAdapter>(shared, m_analyticsTracker);

  // The component may be destroyed during a wait, so after each one this reference is tested
  // before any member is touched.
  const Ref<AnalyticsModule> self = this;
  const std::string advertisingId = co_await UserConsentModule::advertisingIdentifier().GetAsync();
  if (!self) co_return;
  const bool isTrackingAllowed = UserConsentModule::advertisingIdentifier().isTrackingAllowed();
  m_facebook->SetCollectAdvertiserID(isTrackingAllowed);
  m_facebook->SetAdvertiserTrackingEnabled(isTrackingAllowed);
  // Set before the session starts, so that the session's first events can already carry the
  // identifier.
  m_analyticsTracker->SetIDFA_GAID(advertisingId);

  m_amplitude->Initialize(loaded, customUserId);
  m_firebase->Initialize(loaded);
  m_facebook->Initialize(loaded);
  // The attribution may arrive long after the set-up, hence the test of the reference inside the
  // callback.
  m_adjust->Initialize([self](const Attribution& attribution) {
    if (self) self->OnAdjustAttributionChanged(attribution);
  });
  // Must come after the adapters are initialised, since events reach them from here on, and before
  // StartSession, whose own events would otherwise be held back.
  m_areServicesReady = true;

  m_analyticsTracker->StartSession();
  state().isInitialized = true;
  // The trackers start last, when isInitialized is true and user data can be asked for.
  for (const auto& tracker : m_trackers) tracker->Initialize();

  co_await m_installParameters->WaitUntilCanBeSent(loaded.maxWaitForInstallParameters);
  if (self) SetEnabled(true);
}

void AnalyticsModule::OnAdjustAttributionChanged(const Attribution& attribution) {
  // Updated first, so that the event raised by the next call goes out with the new attribution.
  m_installParameters->UpdateWithAdjustAttribution(attribution);
  m_analyticsTracker->OnInstallParametersReceived();
}

bool AnalyticsModule::CanDeliver() const { return m_areServicesReady && m_analyticsTracker->hasOpenSession(); }

void AnalyticsModule::OnEvenTracked(std::string_view eventName, const EventData* eventData, ETrackingEndpoint endPoint,
                                    bool forceEndpoint) {
  std::vector<ETrackingEndpoint> endPoints{endPoint};
  if (IsCopiedToBoth(endPoint, forceEndpoint)) endPoints = {ETrackingEndpoint::ADJUST, ETrackingEndpoint::AMPLITUDE};
  for (const ETrackingEndpoint to : endPoints) {
    // Asked again for each endpoint, because delivering to the first may have changed the answer.
    // The new event goes ahead of those waiting in memory, which puts the event that opens a
    // session before the ones raised earlier.
    if (CanDeliver()) {
      TrackEvent(eventName, eventData, to);
      TrackCachedEvents();
    } else {
      m_eventsBeforeSession.push_back(
          {std::string(eventName), eventData ? std::optional(*eventData) : std::nullopt, to});
    }
  }
}

void AnalyticsModule::TrackCachedEvents() {
  // A cached event may raise others, which then go behind it.
  const std::vector<EventCache> cached = std::exchange(m_eventsBeforeSession, {});
  for (const EventCache& event : cached) {
    // Goes straight to TrackEvent: the event was already split by endpoint when it was put in the
    // list, and splitting it again would double it.
    TrackEvent(event.eventName, event.eventData ? &*event.eventData : nullptr, event.endPoint);
  }
}

void AnalyticsModule::TrackRevenue(std::string_view itemId, int quantity, float priceInUsd) {
  // Revenue skips both waiting places. The subscription is made before the adapter exists, hence
  // the test.
  if (m_amplitude) m_amplitude->TrackRevenue(std::string(itemId), quantity, priceInUsd);
}

void AnalyticsModule::TrackEvent(std::string_view eventName, const EventData* eventData, ETrackingEndpoint endPoint) {
  m_eventDataDict = eventData ? *eventData : EventData();
  m_userDataDict.Clear();
  // The trackers run in execution order, so a later one sees the extra data of those before it.
  // OnBeforeTrackEvent comes first because a tracker may refresh its record there, just before its
  // properties are read.
  for (const auto& tracker : m_trackers) {
    tracker->OnBeforeTrackEvent(eventName);
    tracker->PopulateExtraEventData(eventName, m_eventDataDict);
    tracker->GetUserData().Populate(m_userDataDict);
  }
  // A queue that still holds events takes the new one too, or it would overtake them. With three
  // waiting, a fourth leaves on the fourth frame.
  if (!m_installParameters->canBeSent() || !m_eventsToTrack.empty()) {
    m_eventsToTrack.Enqueue(eventName, m_eventDataDict, m_userDataDict, endPoint);
    return;
  }
  // Delivery may raise further events, which refill the shared dictionaries.
  EventData userData = m_userDataDict;
  const EventData data = m_eventDataDict;
  InternalTrackEvent(std::string(eventName), userData, data, endPoint);
}

void AnalyticsModule::InternalTrackEvent(const std::string& eventName, EventData& userData, const EventData& eventData,
                                         ETrackingEndpoint endPoint) {
  switch (endPoint) {
    case ETrackingEndpoint::AMPLITUDE:
      // Added at delivery and not when the event was queued, so an event that waited for the
      // attribution goes out with it. The other services get no user properties.
      m_installParameters->Populate(userData);
      m_amplitude->TrackEvent(eventName, eventData, userData);
      break;
    case ETrackingEndpoint::FIREBASE: m_firebase->TrackEvent(eventName, eventData); break;
    case ETrackingEndpoint::ADJUST: m_adjust->TrackEvent(eventName, eventData); break;
    case ETrackingEndpoint::FACEBOOK: m_facebook->TrackEvent(eventName, eventData); break;
  }
}

void AnalyticsModule::LateUpdate() {
  if (m_installParameters->canBeSent() && !m_eventsToTrack.empty()) {
    // Dequeue returns a reference, so the parts are copied before delivery, which may raise events
    // that change the queue.
    const TrackEventCacheData& next = m_eventsToTrack.Dequeue();
    const std::string eventName = next.eventName;
    EventData userData = next.UserDataDict();
    const EventData eventData = next.EventDataDict();
    const ETrackingEndpoint endPoint = next.endPoint;
    InternalTrackEvent(eventName, userData, eventData, endPoint);
    m_eventsToTrack.Save();
  } else if (m_eventsToTrack.IsDirty) {
    m_eventsToTrack.Save();
  }
  // From here on TrackEvent delivers directly, as long as the install parameters can be sent.
  if (m_eventsToTrack.empty()) SetEnabled(false);
}

void AnalyticsModule::OnApplicationPause(bool paused) {
  // A repeated notice would otherwise pause or resume the session twice.
  if (paused == m_isApplicationPaused) return;
  m_isApplicationPaused = paused;
  // Before the first session there is nothing to pause or resume.
  if (!state().isInitialized) return SaveQueueIfDirty();
  // While any tracker's interruption token is active, the session is neither paused nor resumed.
  const bool isInterrupted =
      std::ranges::any_of(m_trackers, [](const auto& tracker) { return tracker->interruptionToken.isActive; });
  // Resuming comes before the trackers are told and pausing after, so events they raise in
  // OnApplicationPause fall inside a running session.
  if (!paused && !isInterrupted) m_analyticsTracker->ResumeSession();
  for (const auto& tracker : m_trackers) tracker->OnApplicationPause(paused);
  if (paused && !isInterrupted) {
    m_analyticsTracker->PauseSession();
    m_amplitude->UploadEvents();
  }
  // The game may never come back, and what waits in memory would be lost with it.
  if (paused) SaveQueueIfDirty();
}

void AnalyticsModule::OnApplicationQuit() {
  // Ending the session raises its last event, so the upload has to follow it.
  if (state().isInitialized) {
    m_analyticsTracker->OnApplicationQuit();
    m_amplitude->UploadEvents();
  }
  SaveQueueIfDirty();
}

void AnalyticsModule::SaveQueueIfDirty() {
  if (m_eventsToTrack.IsDirty) m_eventsToTrack.Save();
}

}  // namespace sv
