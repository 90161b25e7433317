/*
 * Supplies the conditions that compare a count or an elapsed time from the rate-me database with a
 * target. The Scriptable classes hold the authored fields, check them in IsValid and copy them
 * into a plain condition in CreateCondition. At run time GetCurrentValue looks the counter up anew
 * on each call, through RateMe::database(), which builds the module on first use.
 */
#include "services/rateme/rate_me_conditions.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/prelude.h"
#include "services/events/event_database.h"
#include "services/rateme/rate_me.h"

namespace sv {

SV_ASSET(ScriptableEventRegisterCountCondition);
SV_ASSET(ScriptableEventLastRegisterCondition);
SV_ASSET(ScriptableTimeSinceInstallCondition);

int TimeSpanExtensions::ToTimeUnit(double seconds, ETimeUnit unit) {
  double units = 0;
  switch (unit) {
    case ETimeUnit::SECONDS: units = seconds; break;
    case ETimeUnit::MINUTES: units = seconds / 60; break;
    case ETimeUnit::HOURS: units = seconds / 3600; break;
    case ETimeUnit::DAYS: units = seconds / 86400; break;
    case ETimeUnit::WEEKS: units = seconds / 86400 / 7; break;
    default: throw std::invalid_argument("(╯°□°)╯︵ ┻━┻");
  }
  constexpr double LOWEST = std::numeric_limits<int>::min();
  constexpr double HIGHEST = std::numeric_limits<int>::max();
  // 90 s in MINUTES is 1.5 and gives 1; -90 s gives -1. The clamp comes before the cast because
  // converting a double outside the range of int is undefined; SECONDS would get there after about
  // 68 years.
  return static_cast<int>(std::clamp(std::trunc(units), LOWEST, HIGHEST));
}

int EventRegisterCountCondition::GetCurrentValue() { return RateMe::database().GetMetaData(eventName).registerCount(); }

int EventLastRegisterCondition::GetCurrentValue() {
  // eventName() is virtual, which is how the install condition reads its own counter with the same
  // code.
  const EventMetaData& counter = RateMe::database().GetMetaData(eventName());
  if (!counter.lastRegister) throw std::runtime_error(fmt::format("'{}' has never been registered", eventName()));
  return TimeSpanExtensions::ToTimeUnit(Time::wallClock() - *counter.lastRegister, timeUnit);
}

// The module registers this event when it is built only if the count is 0, so a later start does
// not move the time.
std::string TimeSinceInstallCondition::eventName() const {
  return std::string(RateMeInstance::GAME_INSTALLED_EVENT_NAME);
}

namespace {

bool IsBlank(const std::string& text) { return Trim(text).empty(); }

}  // namespace

void ScriptableEventRegisterCountCondition::Describe(Fields& fields) {
  AScriptableCompareCondition::Describe(fields);
  fields("eventName", m_eventName);
}

std::shared_ptr<EventRegisterCountCondition> ScriptableEventRegisterCountCondition::CreateCondition() {
  auto made = std::make_shared<EventRegisterCountCondition>();
  made->eventName = m_eventName;
  return made;
}

bool ScriptableEventRegisterCountCondition::IsValid(std::vector<std::string>& errors) {
  // Errors already in the list are dropped, so a caller that collects from several checks needs a
  // separate list for this one.
  errors.clear();
  if (IsBlank(m_eventName)) errors.emplace_back("Please, input a valid event name");
  return errors.empty();
}

void ScriptableEventLastRegisterCondition::Describe(Fields& fields) {
  AScriptableCompareCondition::Describe(fields);
  fields("eventName", m_eventName);
  fields("timeUnit", m_timeUnit);
}

std::shared_ptr<EventLastRegisterCondition> ScriptableEventLastRegisterCondition::CreateCondition() {
  auto made = std::make_shared<EventLastRegisterCondition>();
  made->SetEventName(m_eventName);
  made->timeUnit = m_timeUnit;
  return made;
}

bool ScriptableEventLastRegisterCondition::IsValid(std::vector<std::string>& errors) {
  errors.clear();
  if (IsBlank(m_eventName)) errors.emplace_back("Please, input a valid event name");
  if (m_targetValue < 0) errors.emplace_back("Target Value cannot represent negative times");
  return errors.empty();
}

void ScriptableTimeSinceInstallCondition::Describe(Fields& fields) {
  AScriptableCompareCondition::Describe(fields);
  fields("timeUnit", m_timeUnit);
}

std::shared_ptr<EventLastRegisterCondition> ScriptableTimeSinceInstallCondition::CreateCondition() {
  // Returned through a pointer to the base; the override of eventName() still applies, so no name
  // is set here.
  auto made = std::make_shared<TimeSinceInstallCondition>();
  made->timeUnit = m_timeUnit;
  return made;
}

bool ScriptableTimeSinceInstallCondition::IsValid(std::vector<std::string>& errors) {
  errors.clear();
  if (m_targetValue < 0) errors.emplace_back("Target Value cannot represent negative times");
  return errors.empty();
}

}  // namespace sv
