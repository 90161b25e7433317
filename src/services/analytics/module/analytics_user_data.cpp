/*
 * Fills, checks, stores and reports the player's analytics record. InitializeUserData begins a
 * cohort from the clock, the application and the device; Write and Read carry the fields to and
 * from JSON, and Populate copies the reported ones into an event's user properties. Storage and
 * reporting use separate sets of names: the device id is "deviceId" in the record but "uuid" in an
 * event. The session fields are only carried here, and starting, pausing and ending sessions is
 * left to the tracker that owns the record.
 */
#include "services/analytics/module/analytics_user_data.h"

#include <cmath>

#include "core/json.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/display.h"

namespace sv {
namespace {

constexpr double TABLET_INCHES = 7;

// Text made only of white space counts as missing, just as an empty one does.
bool IsBlank(std::string_view text) { return Trim(text).empty(); }

}  // namespace

std::string AnalyticsUserData::GetDeviceType() {
  const double dpi = Display::dpi();
  // The diagonal in inches, by Pythagoras from the two sides. A 1080 by 2400 screen at 400 dpi has
  // sides of 2.7 and 6 inches, so about 6.6 across: a phone. One of 1600 by 2560 at 320 dpi has 5
  // and 8, so about 9.4: a tablet. Exactly 7 is still a phone.
  const double inches = std::hypot(Display::width() / dpi, Display::height() / dpi);
  return inches > TABLET_INCHES ? "tab" : "phone";
}

void AnalyticsUserData::InitializeUserData() {
  // The clock is read once, so that the day, year, weekday and week all describe the same moment.
  // Separate readings around midnight could put them on different days.
  const AnalyticsDate now = AnalyticsDate::FromEpochSeconds(Time::wallClock());
  lastSessionDateTime = cohortDateTime = now;
  appName = Application::productName();
  cohortDay = now.Day();
  cohortDayNumber = now.dayOfYear();
  cohortYearNumber = now.year();
  cohortWeekday = GetWeekdayNumber(now);
  cohortWeekNumber = GetWeekNumber(now);
  // Both versions are the same at the start of a cohort. startVersion has to keep this value for
  // the cohort's later events to show where it began.
  startVersion = appVersion = Application::version();
  deviceId = Device::anonymousId();
  deviceType = GetDeviceType();
  activeDaysAfterInstall = timeSpentInGame = 0;
  isNewUser = true;
  installParamChanged = "";
}

// A record that was neither initialized nor read fails here, since its texts are blank and its day
// and year numbers are 0. idfa_gaid is not among the texts checked, so a player without one still
// has a valid record.
bool AnalyticsUserData::IsValid() const {
  for (std::string_view text : {appName, deviceId, cohortDay, startVersion, appVersion, deviceType}) {
    if (IsBlank(text)) return false;
  }
  return cohortDayNumber > 0 && cohortYearNumber > 0 && sessionCount >= 0 && timeSpentInGame >= 0;
}

// Bookkeeping such as hasOpenSession, pauseSessionDateTime and lastSeen is stored but not sent.
// Properties already in the map under the same names are replaced.
void AnalyticsUserData::Populate(EventData& userProperties) const {
  using Names = UserData_AnalyticsModule;
  userProperties[Names::APP_NAME] = appName;
  userProperties[Names::DEVICE_ID] = deviceId;
  userProperties[Names::IDFA_GAID] = idfa_gaid;
  userProperties[Names::COHORT_DAY] = cohortDay;
  userProperties[Names::COHORT_DAY_NUMBER] = cohortDayNumber;
  userProperties[Names::COHORT_YEAR_NUMBER] = cohortYearNumber;
  userProperties[Names::COHORT_WEEKDAY] = cohortWeekday;
  userProperties[Names::COHORT_WEEK_NUMBER] = cohortWeekNumber;
  userProperties[Names::START_VERSION] = startVersion;
  userProperties[Names::DEVICE_TYPE] = deviceType;
  userProperties[Names::APP_VERSION] = appVersion;
  userProperties[Names::SESSION_COUNT] = sessionCount;
  userProperties[Names::DAYS_AFTER_INSTALL] = daysAfterInstall;
  userProperties[Names::ACTIVE_DAYS_AFTER_INSTALL] = activeDaysAfterInstall;
  userProperties[Names::TIME_SPENT_IN_GAME] = timeSpentInGame;
  userProperties[Names::INSTALL_PARAM_CHANGED] = installParamChanged;
  userProperties[Names::SESSION_DURING_DAY] = sessionDuringDayCount;
  // Events carry the date as text, while the stored record holds the number from stored().
  userProperties[Names::LAST_TIME_LOGIN] = lastSessionDateTime.Text();
  userProperties[Names::ANALYTICS_MODULE_VERSION] = std::string(VERSION);
}

// A short summary for the eye, followed by the whole record as Write would store it, so a field
// added to Write shows up here too.
std::string AnalyticsUserData::ToString() const {
  Json record;
  Write(record);
  return fmt::format(
      "[AnalyticsUserData]\nuuid: {}\ncohort: {}\nsessions: {} ({} today)\ndays after install: {} ({} active)\n"
      "time in game: {} s\nopen session: {}\n{}",
      deviceId, cohortDay, sessionCount, sessionDuringDayCount, daysAfterInstall, activeDaysAfterInstall,
      timeSpentInGame, hasOpenSession, Dump(record));
}

// Each name must match the one in Read. If one were changed on one side only, the stored value
// would be passed over: a sessionCount of 12 would come back as whatever the field held before, 0
// in a new object.
void AnalyticsUserData::Write(Json& record) const {
  record["appName"] = appName;
  record["deviceId"] = deviceId;
  record["deviceType"] = deviceType;
  record["idfa_gaid"] = idfa_gaid;
  record["cohortDateTime"] = cohortDateTime.stored();
  record["cohortDay"] = cohortDay;
  record["cohortDayNumber"] = cohortDayNumber;
  record["cohortYearNumber"] = cohortYearNumber;
  record["cohortWeekday"] = cohortWeekday;
  record["cohortWeekNumber"] = cohortWeekNumber;
  record["startVersion"] = startVersion;
  record["appVersion"] = appVersion;
  record["sessionCount"] = sessionCount;
  record["sessionDuringDayCount"] = sessionDuringDayCount;
  record["daysAfterInstall"] = daysAfterInstall;
  record["activeDaysAfterInstall"] = activeDaysAfterInstall;
  record["timeSpentInGame"] = timeSpentInGame;
  record["installParamChanged"] = installParamChanged;
  record["isNewUser"] = isNewUser;
  record["lastSessionDateTime"] = lastSessionDateTime.stored();
  record["pauseSessionDateTime"] = pauseSessionDateTime.stored();
  record["hasOpenSession"] = hasOpenSession;
  record["lastSeen"] = lastSeen.stored();
  record["hasPausedTime"] = hasPausedTime;
}

// A member that is not found leaves its field as it was, so a record stored before a field existed
// can still be read.
void AnalyticsUserData::Read(const Json& record) {
  const auto text = [&](std::string_view name, std::string& field) {
    field = Member<std::string>(record, name).value_or(field);
  };
  const auto number = [&](std::string_view name, int& field) { field = Member<int>(record, name).value_or(field); };
  const auto flag = [&](std::string_view name, bool& field) { field = Member<bool>(record, name).value_or(field); };
  // The fallback goes through stored() and back, so that a found and a missing date take the same
  // path.
  const auto date = [&](std::string_view name, AnalyticsDate& field) {
    field = AnalyticsDate::FromStored(Member<int64_t>(record, name).value_or(field.stored()));
  };
  text("appName", appName);
  text("deviceId", deviceId);
  text("deviceType", deviceType);
  text("idfa_gaid", idfa_gaid);
  date("cohortDateTime", cohortDateTime);
  text("cohortDay", cohortDay);
  number("cohortDayNumber", cohortDayNumber);
  number("cohortYearNumber", cohortYearNumber);
  number("cohortWeekday", cohortWeekday);
  number("cohortWeekNumber", cohortWeekNumber);
  text("startVersion", startVersion);
  text("appVersion", appVersion);
  number("sessionCount", sessionCount);
  number("sessionDuringDayCount", sessionDuringDayCount);
  number("daysAfterInstall", daysAfterInstall);
  number("activeDaysAfterInstall", activeDaysAfterInstall);
  number("timeSpentInGame", timeSpentInGame);
  text("installParamChanged", installParamChanged);
  flag("isNewUser", isNewUser);
  date("lastSessionDateTime", lastSessionDateTime);
  date("pauseSessionDateTime", pauseSessionDateTime);
  flag("hasOpenSession", hasOpenSession);
  date("lastSeen", lastSeen);
  flag("hasPausedTime", hasPausedTime);
}

}  // namespace sv
