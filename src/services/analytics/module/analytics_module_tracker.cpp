/*
 * Keeps the record of play sessions and raises the events that open and close them. A launch
 * closes a session left open by the previous one and starts its own; a pause just notes the time,
 * and the return decides whether the session goes on or a new one begins. The record is saved at
 * each of these steps, so that the next launch can finish a session that was cut off. Events are
 * raised while the session is marked open, because AnalyticsModule holds back the rest.
 */
#include "services/analytics/module/analytics_module_tracker.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/content/data.h"
#include "engine/content/fields.h"
#include "engine/device/application.h"
#include "services/analytics/adapters/adjust_adapter.h"
#include "services/analytics/module/analytics_module.h"
#include "services/analytics/module/analytics_module_settings.h"

namespace sv {

SV_ASSET(AnalyticsModuleTracker);

const UtcNowProvider UtcNowProvider::instance;

AnalyticsDate UtcNowProvider::time() const { return AnalyticsDate::FromEpochSeconds(Time::wallClock()); }

// Keeps a reference to the record, which must outlive this object.
AnalyticsModuleTrackerLogic::AnalyticsModuleTrackerLogic(AnalyticsUserData& userData)
    : m_userData(userData), m_timeSpentInGameOnSessionStart(userData.timeSpentInGame) {}

// Takes both baselines together: play time is later the stored total plus the seconds since this
// moment.
void AnalyticsModuleTrackerLogic::NoteSessionStart() {
  m_timeSinceStartupOnSessionStart = Time::preciseUnscaledTime();
  m_timeSpentInGameOnSessionStart = m_userData.timeSpentInGame;
}

void AnalyticsModuleTracker::Describe(Fields& fields) {
  fields("installParametersEventToken", _installParametersEventToken);
}

void AnalyticsModuleTracker::OnLoaded() {
  // Checked at loading, so a mistyped token shows up at once and not when the first attribution
  // arrives.
  if (!AdjustAdapter::IsEventToken(_installParametersEventToken)) {
    throw ContentError("installParametersEventToken needs six lower-case letters and digits, a letter among them");
  }
}

void AnalyticsModuleTracker::OnBeforeTrackEvent(std::string_view /*eventName*/) {
  AnalyticsUserData& record = userData();
  // A session left open by an earlier launch has no logic object yet, and so no baseline to count
  // from.
  if (record.hasOpenSession && m_logic) {
    const auto seconds = static_cast<int64_t>(Time::preciseUnscaledTime() - m_logic->m_timeSinceStartupOnSessionStart);
    // Worked out from the baseline each time, not added to the last total, so frequent events
    // neither count time twice nor lose fractions. A baseline of 1000 and 90.7 seconds of play
    // give 1090.
    record.timeSpentInGame = ToInt(m_logic->m_timeSpentInGameOnSessionStart + static_cast<double>(seconds));
  }
  // Serves as the end of the session if the game is killed without a pause.
  record.lastSeen = UtcNowProvider::instance.time();
  record.Save();
}

void AnalyticsModuleTracker::SetIDFA_GAID(const std::string& id) { userData().idfa_gaid = id; }

void AnalyticsModuleTracker::StartSession() {
  AnalyticsUserData& record = userData();
  m_logic = std::make_unique<AnalyticsModuleTrackerLogic>(record);
  // Comes before the record is changed, since the old session's length and number are still read
  // from it. A new launch ends that session however short the gap was.
  EndPreviousSessionIfAppropriate(true);
  // Read before it is overwritten below; the day comparison and the time since the last session
  // both need the old value.
  const AnalyticsDate previousStart = record.lastSessionDateTime;
  const AnalyticsDate now = UtcNowProvider::instance.time();

  // Has to be set before the events below, which would otherwise wait in memory.
  record.hasOpenSession = true;
  m_logic->NoteSessionStart();
  record.sessionCount = SaturatingAdd(record.sessionCount, 1);
  // The year is compared as well, since 1 January has the same day number in every year. An unset
  // date falls in year 1, so the first session opens a new day. Days change at midnight in
  // universal time.
  if (now.dayOfYear() != previousStart.dayOfYear() || now.year() != previousStart.year()) {
    record.activeDaysAfterInstall = SaturatingAdd(record.activeDaysAfterInstall, 1);
    record.sessionDuringDayCount = 1;
  } else {
    record.sessionDuringDayCount = SaturatingAdd(record.sessionDuringDayCount, 1);
  }
  const double secondsSinceInstall = now.epochSeconds() - record.cohortDateTime.epochSeconds();
  // Full days of 24 hours, not calendar days: 47 hours after the install still give 1. Without an
  // install date the difference would be meaningless, so 0 is stored.
  record.daysAfterInstall = record.cohortDateTime.isSet() ? ToInt(std::trunc(secondsSinceInstall / 86400)) : 0;
  record.lastSessionDateTime = now;
  record.appVersion = Application::version();

  // Sent ahead of the session event, and the flag is cleared so that it goes out once.
  if (record.isNewUser) {
    TrackEvent(LAUNCH_FIRST_TIME, nullptr, ETrackingEndpoint::AMPLITUDE, false);
    record.isNewUser = false;
  }
  eventData.Clear();
  eventData["session_during_day"] = record.sessionDuringDayCount;
  // Measured from the start of the previous session, not from its end.
  eventData["time_since_last"] = now.epochSeconds() - previousStart.epochSeconds();
  TrackEvent(LAUNCH_SESSION_STARTED, &eventData, ETrackingEndpoint::AMPLITUDE, false);
  record.Save();
}

// The session stays open, because only the length of the pause tells whether it is over.
void AnalyticsModuleTracker::PauseSession() {
  AnalyticsUserData& record = userData();
  record.pauseSessionDateTime = UtcNowProvider::instance.time();
  record.hasPausedTime = true;
  record.Save();
}

void AnalyticsModuleTracker::EndPreviousSessionIfAppropriate(bool bypassPauseThreshold) {
  AnalyticsUserData& record = userData();
  if (!record.hasOpenSession) return;
  // A pause from before this session began belongs to an earlier one, and would end this one before its start.
  const bool pausedInThisSession =
      record.hasPausedTime && record.pauseSessionDateTime.ticks() >= record.lastSessionDateTime.ticks();
  // Without a pause in this session, the time of the last event is the best known end.
  const AnalyticsDate lastPause = pausedInThisSession ? record.pauseSessionDateTime : record.lastSeen;
  const double pausedSeconds = UtcNowProvider::instance.time().epochSeconds() - lastPause.epochSeconds();
  if (bypassPauseThreshold || pausedSeconds > AnalyticsModule::settings().maxSessionPauseTime) {
    // Ended as of the pause, so time in the background does not count as play. With a limit of 300
    // seconds, a return after 200 keeps the session and one after 400 ends it.
    EndSession(CustomTimeProvider(lastPause));
  }
}

void AnalyticsModuleTracker::EndSession(const ITimeProvider& clock) {
  AnalyticsUserData& record = userData();
  const double sessionTime = clock.time().epochSeconds() - record.lastSessionDateTime.epochSeconds();
  eventData.Clear();
  eventData["session_time"] = sessionTime;
  eventData["session_during_day"] = record.sessionDuringDayCount;
  Log::Info("LaunchSessionCompleted : {}", sessionTime);
  // Raised before the flag is cleared, since a closed session would hold this event back until the
  // next one opens.
  TrackEvent(LAUNCH_SESSION_COMPLETED, &eventData, ETrackingEndpoint::AMPLITUDE, false);
  record.hasOpenSession = false;
  record.Save();
}

// After a short pause the session is still open and simply goes on; otherwise it was just ended,
// and a new one starts.
void AnalyticsModuleTracker::ResumeSession() {
  EndPreviousSessionIfAppropriate(false);
  if (!userData().hasOpenSession) StartSession();
}

// Closes the session at the present time, so the next launch finds none to finish.
void AnalyticsModuleTracker::OnApplicationQuit() { EndSession(UtcNowProvider::instance); }

void AnalyticsModuleTracker::OnInstallParametersReceived() {
  AnalyticsUserData& record = userData();
  // Stored before the events are raised, so that the user properties read for them include the new
  // day.
  record.installParamChanged = UtcNowProvider::instance.time().Day();
  record.Save();
  // Both events are forced to their endpoint; otherwise each would be copied to the other service
  // as well.
  TrackEvent(INSTALL_PARAMETERS_RECEIVED, nullptr, ETrackingEndpoint::AMPLITUDE, true);
  TrackEvent(_installParametersEventToken, nullptr, ETrackingEndpoint::ADJUST, true);
}

}  // namespace sv
