#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/fields.h"
#include "services/rules/rule.h"

namespace sv {

/// The completion of a bool that a callback gives: the first `SetCompleted` makes `task` true, later ones do nothing.
class TaskCompletionSource {
 public:
  Task<bool> task() const { return source.task(); }
  void SetCompleted() const { source.Resolve(true); }

 private:
  TaskSource<bool> source;
};

/// An authored condition. Its run-time form is rebuilt each time the asset loads.
class AScriptableCondition : public Asset, public ICondition {
 public:
  void OnLoaded() override { OnAfterDeserialize(); }
  /// An authoring check; the game never calls it. True when `errors` stays empty.
  virtual bool IsValid(std::vector<std::string>& errors) {
    errors.clear();
    return true;
  }
  virtual void OnAfterDeserialize() {}
};

/// Holds as authored, until code says otherwise.
class ScriptableSimpleCondition : public AScriptableCondition {
 public:
  void Describe(Fields& fields) override;
  void OnAfterDeserialize() override { isSatisfied = m_isSatisfied; }
  bool IsSatisfied() override { return isSatisfied; }

  bool isSatisfied = false;

 private:
  bool m_isSatisfied = false;
};

/// An authored compare condition over a `TCondition`, which `CreateCondition` makes.
template <class TValue, class TCondition>
class AScriptableCompareCondition : public AScriptableCondition {
 public:
  void Describe(Fields& fields) override {
    fields("compareMethod", m_compareMethod);
    fields("targetValue", m_targetValue);
  }
  void OnAfterDeserialize() override {
    condition = CreateCondition();
    condition->compareMethod = m_compareMethod;
    condition->targetValue = m_targetValue;
  }
  bool IsSatisfied() override { return condition->IsSatisfied(); }
  ECompareMethod compareMethod() const { return condition->compareMethod; }
  void SetCompareMethod(ECompareMethod method) { condition->compareMethod = method; }
  TValue targetValue() const { return condition->targetValue; }
  void SetTargetValue(TValue value) { condition->targetValue = value; }
  virtual std::shared_ptr<TCondition> CreateCondition() = 0;
  TValue GetCurrentValue() { return condition->GetCurrentValue(); }

  std::shared_ptr<TCondition> condition;

 protected:
  ECompareMethod m_compareMethod = ECompareMethod::EQUAL_TO;
  TValue m_targetValue{};
};

/// ANY or ALL of other authored conditions.
class ScriptableCompositeCondition : public AScriptableCondition {
 public:
  void Describe(Fields& fields) override;
  void OnAfterDeserialize() override;
  bool IsSatisfied() override { return m_condition.IsSatisfied(); }
  bool IsValid(std::vector<std::string>& errors) override;

  std::vector<std::shared_ptr<AScriptableCondition>>& conditions() { return m_condition.conditions; }
  ESatisfiedWhen& satisfiedWhen() { return m_condition.satisfiedWhen; }

 private:
  std::vector<std::shared_ptr<AScriptableCondition>> m_conditions;
  ESatisfiedWhen m_satisfiedWhen = ESatisfiedWhen::ANY;
  CompositeCondition<AScriptableCondition> m_condition;
};

class AScriptableAction : public Asset, public IAction {
 public:
  virtual bool IsValid(std::vector<std::string>& errors) {
    errors.clear();
    return true;
  }
};

class AScriptableAsyncAction : public AScriptableAction, public IAsyncAction {
 public:
  void Execute() override { ExecuteAsync(); }
};

/// Runs what code gives it; without it, logs an error.
class ScriptableSimpleAction : public AScriptableAction {
 public:
  void Execute() override;
  std::function<void()> action;
};

class ScriptableSimpleAsyncAction : public AScriptableAsyncAction {
 public:
  Task<> ExecuteAsync() override;
  std::function<Task<>()> action;
};

/// An authored rule: one condition and its actions.
class ScriptableRule : public Asset {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded() override;

  const std::shared_ptr<AScriptableCondition>& condition() const { return m_condition; }
  void SetCondition(std::shared_ptr<AScriptableCondition> condition) { m_rule->condition = std::move(condition); }
  std::vector<std::shared_ptr<AScriptableAction>>& actions() { return m_rule->actions; }
  bool canBeTriggered() const { return m_rule->canBeTriggered(); }
  int timesTriggered() const { return m_rule->timesTriggered(); }
  bool TryTrigger() { return m_rule->TryTrigger(); }
  Task<bool> TryTriggerAsync() { return Rule<AScriptableCondition, AScriptableAction>::TryTriggerAsync(m_rule); }
  bool IsValid(std::vector<std::string>& errors);

 private:
  std::shared_ptr<AScriptableCondition> m_condition;
  std::vector<std::shared_ptr<AScriptableAction>> m_actions;
  std::shared_ptr<Rule<AScriptableCondition, AScriptableAction>> m_rule =
      std::make_shared<Rule<AScriptableCondition, AScriptableAction>>();
};

}  // namespace sv
