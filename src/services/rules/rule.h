#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/task.h"

namespace sv {

/// Something that holds or not, asked afresh each time.
class ICondition {
 public:
  virtual ~ICondition() = default;
  virtual bool IsSatisfied() = 0;
};

class IAction {
 public:
  virtual ~IAction() = default;
  virtual void Execute() = 0;
};

/// An action that finishes later. `Execute` starts it without waiting.
class IAsyncAction : public IAction {
 public:
  virtual Task<> ExecuteAsync() = 0;
};

enum class ECompareMethod {
  EQUAL_TO = 0,
  NOT_EQUAL_TO = 1,
  GREATER_THAN = 2,
  LESS_THAN = 3,
  GREATER_THAN_OR_EQUAL_TO = 4,
  LESS_THAN_OR_EQUAL_TO = 5,
};

enum class ESatisfiedWhen { ANY = 0, ALL = 1 };

/// Whether `comparison` (negative, 0 or positive: current against target) passes; an unknown method never does.
bool PassesComparison(ECompareMethod method, int comparison);

/// Compares a current value, on the left, with a target.
template <class TValue>
class ACompareCondition : public ICondition {
 public:
  bool IsSatisfied() override {
    const TValue current = GetCurrentValue();
    return PassesComparison(compareMethod, current < targetValue ? -1 : (targetValue < current ? 1 : 0));
  }
  virtual TValue GetCurrentValue() = 0;

  ECompareMethod compareMethod = ECompareMethod::EQUAL_TO;
  TValue targetValue{};
};

/// ANY or ALL of other conditions, in order, stopping at the first that decides. Null entries are skipped; ANY over
/// an empty list holds, over a list of nulls alone it does not.
template <class TCondition>
class CompositeCondition : public ICondition {
 public:
  bool IsSatisfied() override {
    if (satisfiedWhen == ESatisfiedWhen::ANY) {
      for (auto& condition : conditions) {
        if (condition && condition->IsSatisfied()) return true;
      }
      return conditions.empty();
    }
    if (satisfiedWhen == ESatisfiedWhen::ALL) {
      for (auto& condition : conditions) {
        if (condition && !condition->IsSatisfied()) return false;
      }
      return true;
    }
    return false;
  }

  std::vector<std::shared_ptr<TCondition>> conditions;
  ESatisfiedWhen satisfiedWhen = ESatisfiedWhen::ANY;
};

class TrueCondition : public ICondition {
 public:
  bool IsSatisfied() override { return true; }
};

class SimpleAction : public IAction {
 public:
  explicit SimpleAction(std::function<void()> action = {}) : action(std::move(action)) {}
  void Execute() override {
    if (action) action();
  }
  std::function<void()> action;
};

class SimpleAsyncAction : public IAsyncAction {
 public:
  explicit SimpleAsyncAction(std::function<Task<>()> action = {}) : action(std::move(action)) {}
  /// Done at once without an action.
  Task<> ExecuteAsync() override;
  void Execute() override;
  std::function<Task<>()> action;
};

/// Does nothing but remember that it ran.
class DummyAction : public IAction {
 public:
  void Execute() override { hasBeenExecuted = true; }
  bool hasBeenExecuted = false;
};

/// One condition guarding an ordered list of actions.
template <class TCondition = ICondition, class TAction = IAction>
class Rule {
 public:
  bool canBeTriggered() const { return condition && condition->IsSatisfied(); }
  int timesTriggered() const { return m_timesTriggered; }

  /// Runs every action, starting the asynchronous ones without waiting.
  bool TryTrigger() {
    if (!canBeTriggered()) return false;
    // An action may replace the list, so run a copy; each action stays alive until it returns.
    const auto running = actions;
    for (const auto& action : running) {
      if (action) action->Execute();
    }
    ++m_timesTriggered;
    return true;
  }

  /// Runs the actions one after another, waiting for each asynchronous one. The list is read again at each step, so
  /// an action appended meanwhile runs too. A failure ends it, with `timesTriggered` unchanged.
  static Task<bool> TryTriggerAsync(std::shared_ptr<Rule> rule) {
    if (!rule->canBeTriggered()) co_return false;
    for (size_t i = 0; i < rule->actions.size(); ++i) {
      // Kept alive while it runs, even if the rule's list is replaced meanwhile.
      const std::shared_ptr<TAction> action = rule->actions[i];
      if (!action) continue;
      if (auto* async = dynamic_cast<IAsyncAction*>(action.get())) {
        co_await async->ExecuteAsync();
      } else {
        action->Execute();
      }
    }
    ++rule->m_timesTriggered;
    co_return true;
  }

  std::shared_ptr<TCondition> condition;
  std::vector<std::shared_ptr<TAction>> actions;

 private:
  int m_timesTriggered = 0;
};

}  // namespace sv
