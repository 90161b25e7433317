#pragma once

#include <climits>
#include <memory>
#include <string>

#include "services/analytics/a_scriptable_tracker.h"
#include "services/analytics/module/analytics_user_data.h"

namespace sv {

/// Where "now" comes from: the clock, or a moment fixed in the past.
class ITimeProvider {
 public:
  virtual ~ITimeProvider() = default;
  virtual AnalyticsDate time() const = 0;
};

class UtcNowProvider : public ITimeProvider {
 public:
  static const UtcNowProvider instance;
  AnalyticsDate time() const override;
};

class CustomTimeProvider : public ITimeProvider {
 public:
  explicit CustomTimeProvider(AnalyticsDate time) : fixed(time) {}
  AnalyticsDate time() const override { return fixed; }

 private:
  AnalyticsDate fixed;
};

/// The running session's hold on the clock: what had been spent in the game, and when, by the real-time clock, this
/// session began.
struct AnalyticsModuleTrackerLogic {
  explicit AnalyticsModuleTrackerLogic(AnalyticsUserData& userData);
  void NoteSessionStart();

  AnalyticsUserData& m_userData;
  double m_timeSinceStartupOnSessionStart = 0;
  int m_timeSpentInGameOnSessionStart = 0;
};

/// The analytics module's own tracker: opens, pauses and closes sessions, reports them, and keeps the player's cohort.
class AnalyticsModuleTracker : public AScriptableTrackerOf<AnalyticsUserData> {
 public:
  static constexpr std::string_view LAUNCH_FIRST_TIME = "LAUNCH_FIRST_TIME";
  static constexpr std::string_view LAUNCH_SESSION_STARTED = "LAUNCH_SESSION_STARTED";
  static constexpr std::string_view LAUNCH_SESSION_COMPLETED = "LAUNCH_SESSION_COMPLETED";
  static constexpr std::string_view INSTALL_PARAMETERS_RECEIVED = "INSTALL_PARAMETERS_RECEIVED";

  void Describe(Fields& fields) override;
  void OnLoaded() override;

  /// Before every other tracker.
  int executionOrder() const override { return INT_MIN; }
  void Initialize() override {}
  /// Counts the time spent so far, and when the player was last seen.
  void OnBeforeTrackEvent(std::string_view eventName) override;
  std::string playerPrefsKey() const override { return "AnalyticsModule_User_Data"; }

  int daysAfterInstall() { return userData().daysAfterInstall; }
  bool hasOpenSession() { return userData().hasOpenSession; }
  void SetIDFA_GAID(const std::string& id);

  /// Also reports a session that an earlier launch left open, as ended at its last pause.
  void StartSession();
  void PauseSession();
  /// Starts a new session after too long a pause.
  void ResumeSession();
  void OnApplicationQuit();
  void OnInstallParametersReceived();

 private:
  void EndPreviousSessionIfAppropriate(bool bypassPauseThreshold);
  void EndSession(const ITimeProvider& clock);

  std::unique_ptr<AnalyticsModuleTrackerLogic> m_logic;
  /// The attribution service's token for the arrival of the install's attribution.
  std::string _installParametersEventToken;
};

}  // namespace sv
