#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/controllers/persistent_service.h"
#include "core/json_fwd.h"
#include "engine/base/event.h"

namespace sv {

class EventInfo;
class IntVariable;

/// Runs the server's timed events on the device. After the backend login it fetches the server's current event, the
/// event package and the server time, and with all three in hand decides whether the saved event goes on, has ended,
/// or a new one starts: a new one gets a fresh event inventory, event coins and event energy, a continued one keeps
/// them. An ended event waits in `endedEvents` until the backend reports the player's final rank, then in
/// `unclaimedEvents` until its reward is claimed. Nothing turns an event over while the game runs: the next load does.
///
/// It lives in the gameplay scene and then outlives it. When it wakes it switches the log's output off for the whole
/// process; lines are still kept, for the driver and the fault count.
class EventsController : public PersistentService<EventsController> {
 public:
  /// It reads the save when it wakes, so after the controllers' pass and its wipe.
  static constexpr int ORDER = 0;

  /// Both the save key of the current event and the catalog entry of the server's.
  static constexpr std::string_view ACTIVE_EVENT_KEY = "ACTIVE_EVENT_1_4";
  static constexpr std::string_view EVENT_LEVEL_DATA_KEY = "EVENT_LEVEL_DATA";
  static constexpr std::string_view ENDED_EVENTS_KEY = "ENDED_EVENTS";
  static constexpr std::string_view UNCLAIMED_EVENTS_KEY = "UNCLAIMED_EVENTS";
  static constexpr std::string_view HAS_SHOWN_EVENT_INFO_KEY = "HAS_SHOWN_EVENT_KEY";
  static constexpr std::string_view FORCE_END_EVENT_KEY = "DEBUG_FORCE_END_EVENT";
  /// The folder of the data folder that the event package is unpacked into.
  static constexpr std::string_view EVENT_DATA_FOLDER = "EventData";

  void Describe(Fields& fields) override;
  void Start() override;

  /// The level number whose unlocking shows the hub's event button.
  const std::shared_ptr<IntVariable>& eventUnlockLevel() const { return _eventUnlockLevel; }
  /// The current event; null when none. Its progress is written by the run rules.
  const std::shared_ptr<EventInfo>& eventInfo() const { return _eventInfo; }
  /// An event was started or continued since the launch (or the last reload).
  bool isEventActive() const { return _isEventActive; }
  /// The catalog request or the package download is running.
  bool isLoading() const { return _isEventDataLoading || _isLevelDataLoading; }
  /// Waiting for their final rank.
  const std::vector<std::shared_ptr<EventInfo>>& endedEvents() const { return _endedEvents; }
  /// With a final rank whose reward is still to be claimed.
  const std::vector<std::shared_ptr<EventInfo>>& unclaimedEvents() const { return _unclaimedEvents; }

  /// An event was started or continued, or a load ended without one.
  Event<> EventStateChange;
  /// An ended event entered `unclaimedEvents`; raised after its rank is stored, also for rank 0.
  Event<> EventUnclaimedAdded;

  /// Starts a load, at once when the backend is logged in, else at its login.
  void LoadEvents();
  /// Drops what was loaded and reads the save again at once; asks the server again now or, while a load is running,
  /// at its next answer. For when the save was replaced behind it: by the cloud's copy, or by the first game's wipe.
  void ForceReload();
  /// Queues a score on the current event's board.
  void SendScore(int score);
  /// Takes the cycle of `info` out of the unclaimed events, and saves.
  void SetEventAsClaimed(const EventInfo& info);
  /// Asks the backend for the player's final rank in that cycle; a failed request leaves it for the next load.
  void GetEventEndLeaderboardRank(std::shared_ptr<EventInfo> info);

 private:
  void OnServiceCreated() override;
  void LoadFromSave();
  void ResetLoadedState();
  void ReloadNow();
  void CheckServerEvent();
  void RequestCatalog();
  void OnPackage(const std::string* folder);
  void OnCatalog(const Json* customData);
  /// Once both requests have answered without an event, the event button stops waiting.
  void EndLoadWithoutEvent();
  void CheckForEventStart();
  void EndEvent(std::shared_ptr<EventInfo> saved);
  void StartNewEvent(std::shared_ptr<EventInfo> info);
  void StartExistingEvent(std::shared_ptr<EventInfo> info);
  /// Makes `info` current, listening to its progress.
  void MakeCurrent(std::shared_ptr<EventInfo> info);
  void OnRankAnswer(std::shared_ptr<EventInfo> asked, int rank);
  void Save();

  std::shared_ptr<IntVariable> _eventUnlockLevel;
  std::shared_ptr<EventInfo> _eventInfo;
  bool _isEventActive = false;
  std::shared_ptr<EventInfo> _pendingEvent;
  bool _isEventDataLoaded = false;
  bool _isLevelDataLoaded = false;
  bool _isEventDataLoading = false;
  bool _isLevelDataLoading = false;
  bool _isWaitingOnLogin = false;
  bool _pendingReload = false;
  /// The event of the save at the last load, or the one decided since; null for none.
  std::shared_ptr<EventInfo> _savedEventInfo;
  std::vector<std::shared_ptr<EventInfo>> _endedEvents;
  std::vector<std::shared_ptr<EventInfo>> _unclaimedEvents;
};

}  // namespace sv
