#pragma once

#include <string>

#include "services/rules/scriptable_rules.h"

namespace sv {

enum class ETimeUnit { SECONDS = 0, MINUTES = 1, HOURS = 2, DAYS = 3, WEEKS = 4 };

struct TimeSpanExtensions {
  /// Whole units, truncated toward zero. Throws for an unknown unit.
  static int ToTimeUnit(double seconds, ETimeUnit unit);
};

/// How often an event of the rate-me database was registered; 0 for one never registered.
class EventRegisterCountCondition : public ACompareCondition<int> {
 public:
  int GetCurrentValue() override;
  std::string eventName;
};

/// Time since an event of the rate-me database was last registered. Throws for one never registered.
class EventLastRegisterCondition : public ACompareCondition<int> {
 public:
  int GetCurrentValue() override;
  virtual std::string eventName() const { return m_eventName; }
  void SetEventName(std::string name) { m_eventName = std::move(name); }

  ETimeUnit timeUnit = ETimeUnit::SECONDS;

 private:
  std::string m_eventName;
};

/// Time since the game's first start, which the rate-me module records as "Game Installed".
class TimeSinceInstallCondition : public EventLastRegisterCondition {
 public:
  std::string eventName() const override;
};

// The authored forms. Their `eventName` and `timeUnit` are those of the condition built at load, so a change made at
// run time lasts until the asset is loaded again.

class ScriptableEventRegisterCountCondition : public AScriptableCompareCondition<int, EventRegisterCountCondition> {
 public:
  void Describe(Fields& fields) override;
  const std::string& eventName() const { return condition->eventName; }
  void SetEventName(std::string name) { condition->eventName = std::move(name); }
  std::shared_ptr<EventRegisterCountCondition> CreateCondition() override;
  bool IsValid(std::vector<std::string>& errors) override;

 private:
  std::string m_eventName;
};

class ScriptableEventLastRegisterCondition : public AScriptableCompareCondition<int, EventLastRegisterCondition> {
 public:
  void Describe(Fields& fields) override;
  std::string eventName() const { return condition->eventName(); }
  void SetEventName(std::string name) { condition->SetEventName(std::move(name)); }
  ETimeUnit timeUnit() const { return condition->timeUnit; }
  void SetTimeUnit(ETimeUnit unit) { condition->timeUnit = unit; }
  std::shared_ptr<EventLastRegisterCondition> CreateCondition() override;
  bool IsValid(std::vector<std::string>& errors) override;

 private:
  std::string m_eventName;
  ETimeUnit m_timeUnit = ETimeUnit::SECONDS;
};

class ScriptableTimeSinceInstallCondition : public AScriptableCompareCondition<int, EventLastRegisterCondition> {
 public:
  void Describe(Fields& fields) override;
  ETimeUnit timeUnit() const { return condition->timeUnit; }
  void SetTimeUnit(ETimeUnit unit) { condition->timeUnit = unit; }
  std::shared_ptr<EventLastRegisterCondition> CreateCondition() override;
  bool IsValid(std::vector<std::string>& errors) override;

 private:
  ETimeUnit m_timeUnit = ETimeUnit::SECONDS;
};

}  // namespace sv
