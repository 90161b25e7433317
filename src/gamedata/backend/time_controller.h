#pragma once

#include <optional>

#include "core/controllers/persistent_service.h"
#include "core/json_fwd.h"
#include "engine/base/event.h"
#include "gamedata/backend/time_helper.h"

namespace sv {

/// The server's time: asked for after login and after every return from the background, and carried forward by real
/// time in between. It survives scene loads.
class TimeController : public PersistentService<TimeController> {
 public:
  static constexpr std::string_view CLOUD_CODE_API_KEY = "GET_TIME";
  /// Seconds that the debug menu adds to every estimate.
  static constexpr std::string_view DEBUG_SERVER_TIME_APPEND_KEY = "DEBUG_SERVER_TIME_APPEND";
  static constexpr float RETRY_INTERVAL = 30;
  /// An absence of this many seconds drops the estimate.
  static constexpr double ALLOWED_TIME_TRAVEL_DURATION = 600;

  /// `DateTime::min()` while unknown.
  static DateTime GetServerTime();
  /// -1 while unknown.
  static int GetEpochTime();
  /// The device's time while the server's is unknown.
  static int GetAnyEpochTime();

  /// After every attempt, successful or not.
  static Event<>& EventLoadComplete();
  static Event<>& EventTimeSet();
  static Event<>& EventTimeUnset();

  void Describe(Fields& fields) override;
  void Start() override { TryLoadTime(); }
  void Update() override;

  /// Does nothing while a request is out or waits for the login.
  void TryLoadTime();
  /// Sends that request, once the backend is logged in.
  void RequestTime();
  /// Ends the request with the server script's output, or with null when the script failed.
  void OnTimeReply(const Json* reply);

  bool isTimeLoaded() const { return _serverDateTime.has_value(); }
  bool isTimeLoading() const { return _isTimeLoading; }
  /// Stays set, also after a later success.
  bool hasFailedToLoad() const { return _hasFailedToLoad; }

 private:
  void OnServiceCreated() override;
  void FailWithoutAsking();
  void SetTime(DateTime time, std::string_view asReceived);
  void ScheduleRetry();
  void OnPauseChanged(bool isPaused);

  bool _simulateFailure = false;
  /// By the local wall clock.
  std::optional<int> _lastPauseDateTime;
  std::optional<DateTime> _serverDateTime;
  double _loadTime = 0;
  bool _isTimeLoading = false;
  bool _hasFailedToLoad = false;
  float _retryLoadTimeRemaining = -1;
};

}  // namespace sv
