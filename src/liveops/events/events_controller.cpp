#include "liveops/events/events_controller.h"

#include <algorithm>

#include "core/json.h"
#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "economy/coins_controller.h"
#include "economy/currency_tracker.h"
#include "economy/energy/energy_controller.h"
#include "engine/base/log.h"
#include "gamedata/backend/backend_loader.h"
#include "gamedata/backend/time_controller.h"
#include "garage/model/inventory.h"
#include "liveops/events/event_info.h"
#include "run/level_controller.h"

namespace sv {
namespace {

using Records = std::vector<std::shared_ptr<EventInfo>>;

Records LoadRecords(std::string_view key) {
  Records records;
  const std::optional<Json> list = LoadArray(key);
  if (!list) return records;
  for (const Json& element : *list) {
    if (element.is_object())
      records.push_back(std::make_shared<EventInfo>(element));
    else
      Log::Warning("[EventsController] Skipping an entry of {} that is no record", key);
  }
  return records;
}

void SaveRecords(std::string_view key, const Records& records) {
  if (records.empty()) return SaveController::DeleteKey(key);
  Json list = Json::array();
  for (const auto& record : records) list.push_back(record->ToJSONNode());
  SaveController::SetString(key, Dump(list), SaveLocation::LocalAndCloud);
}

/// The first record of that cycle.
Records::iterator FindCycle(Records& records, const EventInfo& info) {
  return std::find_if(records.begin(), records.end(),
                      [&](const std::shared_ptr<EventInfo>& record) { return record->IsSameCycle(info); });
}

}  // namespace

SV_COMPONENT(EventsController);

void EventsController::Describe(Fields& fields) { fields("eventUnlockLevel", _eventUnlockLevel); }

void EventsController::OnServiceCreated() {
  Log::SetOutputEnabled(false);
  LoadFromSave();
}

void EventsController::Start() { LoadEvents(); }

void EventsController::LoadFromSave() {
  // A record that is missing, empty or damaged is no event, so nothing is ended or continued on its account.
  const std::optional<Json> saved = LoadObject(ACTIVE_EVENT_KEY);
  _savedEventInfo = saved ? std::make_shared<EventInfo>(*saved) : nullptr;
  _endedEvents = LoadRecords(ENDED_EVENTS_KEY);
  _unclaimedEvents = LoadRecords(UNCLAIMED_EVENTS_KEY);
}

void EventsController::LoadEvents() {
  _isWaitingOnLogin = true;
  BackendLoader::EventLogin().Unsubscribe(this);
  const BackendLoader* backend = BackendLoader::instance();
  if (backend && backend->isLoggedIn()) return CheckServerEvent();
  BackendLoader::EventLogin().Subscribe(this, &EventsController::CheckServerEvent);
}

void EventsController::CheckServerEvent() {
  BackendLoader* backend = BackendLoader::instance();
  if (!backend || !backend->isLoggedIn()) return;
  _isWaitingOnLogin = false;
  BackendLoader::EventLogin().Unsubscribe(this);
  _isEventDataLoading = true;
  _isLevelDataLoading = true;
  Ref<EventsController> self(this);
  backend->GetAndDownloadZipData(std::string(EVENT_LEVEL_DATA_KEY), std::string(EVENT_DATA_FOLDER),
                                 [self](const std::string* folder) {
                                   if (self) self->OnPackage(folder);
                                 });
  TimeController* time = TimeController::instance();
  if (time && time->isTimeLoaded()) {
    RequestCatalog();
  } else {
    TimeController::EventTimeSet().Unsubscribe(this);
    TimeController::EventTimeSet().Subscribe(this, [this] {
      TimeController::EventTimeSet().Unsubscribe(this);
      RequestCatalog();
    });
    if (time && !time->isTimeLoading()) time->TryLoadTime();
  }
  // The list changes as the answers come, so walk a copy.
  const Records ended = _endedEvents;
  for (const auto& record : ended) GetEventEndLeaderboardRank(record);
}

void EventsController::RequestCatalog() {
  BackendLoader* backend = BackendLoader::instance();
  if (!backend) return OnCatalog(nullptr);
  Ref<EventsController> self(this);
  backend->GetCatalogData(std::string(ACTIVE_EVENT_KEY), [self](const Json* customData) {
    if (self) self->OnCatalog(customData);
  });
}

void EventsController::OnPackage(const std::string* folder) {
  _isLevelDataLoading = false;
  if (!folder) {
    Log::Warning("[EventsController] The event package did not arrive");
    return EndLoadWithoutEvent();
  }
  LevelController::ReloadEventLevelSet();
  _isLevelDataLoaded = true;
  CheckForEventStart();
}

void EventsController::OnCatalog(const Json* customData) {
  _isEventDataLoading = false;
  if (!customData) {
    Log::Warning("[EventsController] The server has no event, or could not be asked");
    return EndLoadWithoutEvent();
  }
  try {
    _pendingEvent = std::make_shared<EventInfo>(EventInfo::FromCatalogEntry(*customData));
  } catch (const std::exception& error) {
    Log::Error("[EventsController] The server's event cannot be read: {}", error.what());
    return EndLoadWithoutEvent();
  }
  _isEventDataLoaded = true;
  CheckForEventStart();
}

void EventsController::EndLoadWithoutEvent() {
  if (isLoading()) return;
  EventStateChange.Raise();
}

void EventsController::CheckForEventStart() {
  if (_pendingReload) return ReloadNow();
  const TimeController* time = TimeController::instance();
  if (!_pendingEvent || !_isEventDataLoaded || !_isLevelDataLoaded || !time || !time->isTimeLoaded())
    return EndLoadWithoutEvent();
  std::shared_ptr<EventInfo> pending = std::move(_pendingEvent);
  std::shared_ptr<EventInfo> saved = _savedEventInfo;
  if (!saved) {
    if (!pending->isActive) return EventStateChange.Raise();
    Log::Info("[EventsController] No existing event. Starting a new one.");
    return StartNewEvent(pending);
  }
  Log::Info("[EventsController] Checking for event. Saved :{}, Pending : {}", saved->id, pending->id);
  if (saved->id == pending->id && saved->isActive && !pending->isActive) {
    Log::Info("[EventsController] Event has ended. Give rewards.");
    EndEvent(saved);
    return EventStateChange.Raise();
  }
  if (saved->id == pending->id && (saved->startDate == 0 || saved->startDate == pending->startDate)) {
    Log::Info("[EventsController] Event is still active.");
    return StartExistingEvent(pending);
  }
  if (saved->id == pending->id) {
    Log::Info("[EventsController] Event has ended. Give rewards.");
  } else {
    Log::Info("[EventsController] Old event has ended, New event has started. Give rewards. Saved :{}, Pending : {}",
              saved->id, pending->id);
  }
  EndEvent(saved);
  if (pending->isActive) return StartNewEvent(pending);
  EventStateChange.Raise();
}

void EventsController::EndEvent(std::shared_ptr<EventInfo> saved) {
  // An ended event is no longer the current one, so a later load neither ends nor continues it again.
  if (_eventInfo == saved) {
    _eventInfo->EventLocalInfoChanged.Unsubscribe(this);
    _eventInfo = nullptr;
  }
  _savedEventInfo = nullptr;
  _endedEvents.push_back(saved);
  Save();
  GetEventEndLeaderboardRank(saved);
}

void EventsController::MakeCurrent(std::shared_ptr<EventInfo> info) {
  if (_eventInfo) _eventInfo->EventLocalInfoChanged.Unsubscribe(this);
  _eventInfo = std::move(info);
  _savedEventInfo = _eventInfo;
  _eventInfo->EventLocalInfoChanged.Subscribe(this, &EventsController::Save);
}

void EventsController::StartNewEvent(std::shared_ptr<EventInfo> info) {
  // A new cycle starts from no progress: the old cycle's best is no part of it.
  MakeCurrent(std::move(info));
  Inventory::InitializeEventInventory(_eventInfo->startingMachine, _eventInfo->startingWeapons);
  LevelController::ClearEventLevelRewards();
  if (CoinsController* coins = CoinsController::instance()) {
    coins->eventCoins().Set(_eventInfo->startingCoins);
  } else {
    CurrencyTracker(CurrencyType::EventCoins).Set(_eventInfo->startingCoins);
  }
  if (EnergyController* energy = EnergyController::instance()) {
    energy->InitializeEventEnergy(*_eventInfo);
  } else {
    Log::Warning("[EventsController] There is no energy controller for the event's energy");
  }
  SaveController::SetInt(HAS_SHOWN_EVENT_INFO_KEY, 0, SaveLocation::LocalOnly);
  _isEventActive = true;
  Save();
  EventStateChange.Raise();
}

void EventsController::StartExistingEvent(std::shared_ptr<EventInfo> info) {
  // The progress of the record current since the launch is the newest; else the saved one's.
  info->CopyLocalDataFromInfo(_eventInfo ? _eventInfo.get() : _savedEventInfo.get());
  MakeCurrent(std::move(info));
  Inventory::LoadEventInventory();
  if (EnergyController* energy = EnergyController::instance()) {
    if (EnergyTracker* pool = energy->eventEnergyTracker()) {
      pool->UpdateProperties(*_eventInfo);
    } else {
      Log::Warning("[EventsController] The running event has no energy saved: it gets a fresh pool");
      energy->InitializeEventEnergy(*_eventInfo);
    }
    energy->Save();
  } else {
    Log::Warning("[EventsController] There is no energy controller for the event's energy");
  }
  SaveController::SetInt(HAS_SHOWN_EVENT_INFO_KEY, 0, SaveLocation::LocalOnly);
  _isEventActive = true;
  Save();
  EventStateChange.Raise();
}

void EventsController::SendScore(int score) {
  Log::Info("[EventsController] Sending score: {}", score);
  if (!_eventInfo) return Log::Warning("[EventsController] There is no event to send a score to");
  if (BackendLoader* backend = BackendLoader::instance())
    backend->EnqueueLeaderboardScore(_eventInfo->leaderboardKey, score);
}

void EventsController::SetEventAsClaimed(const EventInfo& info) {
  const auto found = FindCycle(_unclaimedEvents, info);
  if (found == _unclaimedEvents.end()) return;
  _unclaimedEvents.erase(found);
  Save();
}

void EventsController::GetEventEndLeaderboardRank(std::shared_ptr<EventInfo> info) {
  BackendLoader* backend = BackendLoader::instance();
  if (!backend || !info) return;
  Ref<EventsController> self(this);
  backend->GetLeaderboardRank(
      info->leaderboardKey,
      [self, info](int rank) {
        if (self) self->OnRankAnswer(info, rank);
      },
      info->startDate + 1);
}

void EventsController::OnRankAnswer(std::shared_ptr<EventInfo> asked, int rank) {
  if (rank < 0) return;
  // Another cycle of the same event may wait too: only this one's entry goes. A cycle that no longer waits was
  // settled by an earlier answer, and maybe claimed since: offering it again would pay it twice.
  const auto ended = FindCycle(_endedEvents, *asked);
  if (ended == _endedEvents.end()) {
    Log::Info("[EventsController] {} of {} has its rank already", asked->id, asked->startDate);
    return;
  }
  // The waiting record moves on, not the one asked about: a reload since may have brought a newer copy.
  const std::shared_ptr<EventInfo> info = *ended;
  _endedEvents.erase(ended);
  const bool isAdded = FindCycle(_unclaimedEvents, *info) == _unclaimedEvents.end();
  if (isAdded) _unclaimedEvents.push_back(info);
  info->SetEndEventRank(rank);
  // No score, no place: nothing is offered for it.
  if (rank == 0) SetEventAsClaimed(*info);
  Save();
  // Last, so that a listener sees the rank stored and, for rank 0, the record gone.
  if (isAdded) EventUnclaimedAdded.Raise();
}

void EventsController::Save() {
  // Until a load has decided, the saved event stands: a save in between must not lose it.
  const std::shared_ptr<EventInfo>& current = _eventInfo ? _eventInfo : _savedEventInfo;
  if (current) {
    SaveController::SetString(ACTIVE_EVENT_KEY, Dump(current->ToJSONNode()), SaveLocation::LocalAndCloud);
  } else {
    SaveController::DeleteKey(ACTIVE_EVENT_KEY);
  }
  SaveRecords(ENDED_EVENTS_KEY, _endedEvents);
  SaveRecords(UNCLAIMED_EVENTS_KEY, _unclaimedEvents);
}

void EventsController::ResetLoadedState() {
  _isEventDataLoaded = false;
  _isLevelDataLoaded = false;
  if (_eventInfo) _eventInfo->EventLocalInfoChanged.Unsubscribe(this);
  _eventInfo = nullptr;
  _isEventActive = false;
  _pendingEvent = nullptr;
}

void EventsController::ReloadNow() {
  _pendingReload = false;
  ResetLoadedState();
  LoadFromSave();
  LoadEvents();
}

void EventsController::ForceReload() {
  // A load that only waits for the login has asked nothing yet, so it can take the new save at once.
  if (isLoading()) {
    // The running load's answers are for the old save: the requests go again at the next one. What is held now
    // comes from the new save at once, so that a save meanwhile does not write the old events over it.
    ResetLoadedState();
    LoadFromSave();
    _pendingReload = true;
    return;
  }
  ReloadNow();
}

}  // namespace sv
