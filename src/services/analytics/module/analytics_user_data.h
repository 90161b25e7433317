#pragma once

#include <string>

#include "services/analytics/a_user_data.h"
#include "services/analytics/module/analytics_date.h"

namespace sv {

/// The names of the session tracker's user properties.
struct UserData_AnalyticsModule {
  static constexpr std::string_view APP_NAME = "app";
  static constexpr std::string_view DEVICE_ID = "uuid";
  static constexpr std::string_view IDFA_GAID = "idfa_gaid";
  static constexpr std::string_view COHORT_DAY = "cohort_day";
  static constexpr std::string_view COHORT_DAY_NUMBER = "cohort_day_number";
  static constexpr std::string_view COHORT_YEAR_NUMBER = "cohort_year_number";
  static constexpr std::string_view COHORT_WEEKDAY = "cohort_weekday";
  static constexpr std::string_view COHORT_WEEK_NUMBER = "cohort_week_number";
  static constexpr std::string_view START_VERSION = "start_version";
  static constexpr std::string_view DEVICE_TYPE = "device_type";
  static constexpr std::string_view APP_VERSION = "app_version";
  static constexpr std::string_view SESSION_COUNT = "session";
  static constexpr std::string_view DAYS_AFTER_INSTALL = "days_after_install";
  static constexpr std::string_view ACTIVE_DAYS_AFTER_INSTALL = "active_days_after_install";
  static constexpr std::string_view TIME_SPENT_IN_GAME = "time_spent_in_game";
  static constexpr std::string_view INSTALL_PARAM_CHANGED = "install_param_changed";
  static constexpr std::string_view SESSION_DURING_DAY = "session_during_day";
  static constexpr std::string_view LAST_TIME_LOGIN = "last_time_login";
  static constexpr std::string_view ANALYTICS_MODULE_VERSION = "analytics_module_version";
};

/// The player's cohort, sessions and device, kept by the session tracker and sent with every product-analytics event.
class AnalyticsUserData : public AUserData {
 public:
  static constexpr std::string_view VERSION = "2.7.3";

  /// Begins a new cohort now.
  void InitializeUserData() override;
  bool IsValid() const override;
  void Populate(EventData& userProperties) const override;
  /// For a person reading the log.
  std::string ToString() const;

  /// Monday 1 to Sunday 7.
  static int GetWeekdayNumber(const AnalyticsDate& date) { return date.weekday(); }
  static int GetWeekNumber(const AnalyticsDate& date) { return date.weekOfYear(); }
  /// "tab" above 7 inches across, else "phone".
  static std::string GetDeviceType();

  std::string appName;
  /// A one-way hash of the device's id: the id itself would let whoever reads the events log in as the player.
  std::string deviceId;
  std::string deviceType;
  std::string idfa_gaid;
  AnalyticsDate cohortDateTime;
  std::string cohortDay;
  int cohortDayNumber = 0;
  int cohortYearNumber = 0;
  int cohortWeekday = 0;
  int cohortWeekNumber = 0;
  std::string startVersion;
  std::string appVersion;
  int sessionCount = 0;
  int sessionDuringDayCount = 0;
  int daysAfterInstall = 0;
  int activeDaysAfterInstall = 0;
  /// Seconds with a session open, as of the latest event.
  int timeSpentInGame = 0;
  /// The day the install's attribution last came.
  std::string installParamChanged;
  bool isNewUser = false;
  AnalyticsDate lastSessionDateTime;
  AnalyticsDate pauseSessionDateTime;
  bool hasOpenSession = false;
  /// The latest event sent.
  AnalyticsDate lastSeen;
  bool hasPausedTime = false;

 protected:
  void Write(Json& record) const override;
  void Read(const Json& record) override;
};

}  // namespace sv
