/*
 * Estimates the server's time from one reading, stored with the real-time clock at its arrival.
 * TryLoadTime starts an attempt, which waits for the login if need be and ends in OnTimeReply or
 * FailWithoutAsking; a failure sets a countdown that Update runs down to the next attempt.
 * _isTimeLoading covers the attempt from that wait onwards and keeps a second one from starting
 * beside it. Listeners follow through events that live apart from the controller, so they can
 * subscribe before it exists.
 */
#include "gamedata/backend/time_controller.h"

#include "core/helpers/deferred_calls.h"
#include "core/json.h"
#include "core/save/save_controller.h"
#include "engine/device/application.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "gamedata/backend/backend_loader.h"

namespace sv {
namespace {

constexpr float SIMULATED_FAILURE_SECONDS = 5;

struct TimeEvents {
  Event<> loadComplete;
  Event<> timeSet;
  Event<> timeUnset;
};

bool IsTimeKnown() { return TimeController::instance() && TimeController::instance()->isTimeLoaded(); }

}  // namespace

SV_COMPONENT(TimeController);

DateTime TimeController::GetServerTime() {
  if (!IsTimeKnown()) return DateTime::min();
  // A reading of 12:00:00 that arrived at 100.0 on the real-time clock gives 12:01:00.5 at 160.5.
  // The device's date and time play no part in this.
  const std::chrono::duration<double> sinceArrival(Time::preciseUnscaledTime() - instance()->_loadTime);
  return *instance()->_serverDateTime + std::chrono::round<DateTime::duration>(sinceArrival) +
         std::chrono::seconds(SaveController::GetInt(DEBUG_SERVER_TIME_APPEND_KEY));
}

int TimeController::GetEpochTime() { return IsTimeKnown() ? TimeHelper::GetSecondsEpoch(GetServerTime()) : -1; }

int TimeController::GetAnyEpochTime() {
  const int serverTime = GetEpochTime();
  return serverTime >= 0 ? serverTime : TimeHelper::GetDeviceSecondsEpoch();
}

Event<>& TimeController::EventLoadComplete() { return Global<TimeEvents>().loadComplete; }
Event<>& TimeController::EventTimeSet() { return Global<TimeEvents>().timeSet; }
Event<>& TimeController::EventTimeUnset() { return Global<TimeEvents>().timeUnset; }

void TimeController::Describe(Fields& fields) { fields("simulateFailure", _simulateFailure); }

void TimeController::OnServiceCreated() {
  Application::pauseChanged().Subscribe(this, &TimeController::OnPauseChanged);
}

void TimeController::Update() {
  if (Input::WasKeyPressed(Key::F)) TryLoadTime();
  // The countdown matters only while no time is known. After a failed refresh the earlier estimate
  // stays in use and no retry follows from here.
  if (isTimeLoaded() || _isTimeLoading || _retryLoadTimeRemaining <= 0) return;
  _retryLoadTimeRemaining -= Time::unscaledDeltaTime();
  if (_retryLoadTimeRemaining <= 0) TryLoadTime();
}

void TimeController::TryLoadTime() {
  if (_isTimeLoading) return;
  // Set before the wait for the login, so that further calls meanwhile do not subscribe again.
  _isTimeLoading = true;
  BackendLoader* backend = BackendLoader::instance();
  if (backend && backend->isLoggedIn()) return RequestTime();
  BackendLoader::EventLogin().Subscribe(this, [this] {
    // One login answers one attempt; a later login must not send a request past the check in
    // TryLoadTime.
    BackendLoader::EventLogin().Unsubscribe(this);
    RequestTime();
  });
}

void TimeController::RequestTime() {
  if (_simulateFailure) {
    CallInSeconds(*this, SIMULATED_FAILURE_SECONDS, [this] { FailWithoutAsking(); });
    return;
  }
  BackendLoader* backend = BackendLoader::instance();
  if (!backend) return FailWithoutAsking();
  backend->GetAPIData(std::string(CLOUD_CODE_API_KEY), [self = Ref<TimeController>(this)](const Json* reply) {
    if (self) self->OnTimeReply(reply);
  });
}

void TimeController::OnTimeReply(const Json* reply) {
  // A failed script and an unreadable date end alike: a retry is scheduled, and an estimate from
  // before is left alone.
  const std::string text = reply ? Member<std::string>(*reply, "ServerDate").value_or("") : "";
  if (const std::optional<DateTime> time = TimeHelper::ParseDateTime(text)) {
    SetTime(*time, text);
  } else {
    ScheduleRetry();
    Log::Info("[TimeController] Failed to load time.");
  }
  // Still loading here, so that a listener cannot start an endless round of requests.
  EventLoadComplete().Raise();
  _isTimeLoading = false;
}

void TimeController::FailWithoutAsking() {
  _isTimeLoading = false;
  ScheduleRetry();
  EventLoadComplete().Raise();
}

void TimeController::SetTime(DateTime time, std::string_view asReceived) {
  _serverDateTime = time;
  // Belongs to the reading just stored: GetServerTime adds what has passed since this instant, so
  // the two must change together.
  _loadTime = Time::preciseUnscaledTime();
  _retryLoadTimeRemaining = -1;
  Log::Info("[TimeController] Loaded time: {0} > {1} / {1} > {2}", asReceived, TimeHelper::FormatDateTime(time),
            GetEpochTime());
  // Raised last, because listeners such as TimeLoadingBlocker ask for the time from within the
  // event.
  EventTimeSet().Raise();
}

void TimeController::ScheduleRetry() {
  _hasFailedToLoad = true;
  _retryLoadTimeRemaining = RETRY_INTERVAL;
}

void TimeController::OnPauseChanged(bool isPaused) {
  const int now = TimeHelper::GetLocalSecondsEpoch();
  if (isPaused) {
    _lastPauseDateTime = now;
    return;
  }
  // Taking the value out means that a return is measured against its own pause, and one without a
  // recorded pause is not measured at all. Left at 1000 and back at 1600, the absence is 600
  // seconds and the estimate is dropped; back at 1599 it is kept. The subtraction is done in 64
  // bits because two int readings far apart could overflow.
  const std::optional<int> pausedAt = std::exchange(_lastPauseDateTime, std::nullopt);
  if (pausedAt && int64_t{now} - *pausedAt >= ALLOWED_TIME_TRAVEL_DURATION) {
    _serverDateTime.reset();
    EventTimeUnset().Raise();
  }
  // Asks again even when the estimate was kept, which then serves until the reply arrives.
  TryLoadTime();
}

}  // namespace sv
