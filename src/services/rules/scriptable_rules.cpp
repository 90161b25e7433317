/*
 * Connects authored rule assets to the run-time classes in rule.h. Loading copies the authored
 * fields into run-time objects, and evaluation then works on those, so code can change a loaded
 * rule without touching what was authored. The `IsValid` methods check the authored fields
 * instead.
 */
#include "services/rules/scriptable_rules.h"

#include "engine/prelude.h"

namespace sv {

SV_ASSET(ScriptableSimpleCondition);
SV_ASSET(ScriptableCompositeCondition);
SV_ASSET(ScriptableSimpleAction);
SV_ASSET(ScriptableSimpleAsyncAction);
SV_ASSET(ScriptableRule);

void ScriptableSimpleCondition::Describe(Fields& fields) { fields("isSatisfied", m_isSatisfied); }

void ScriptableCompositeCondition::Describe(Fields& fields) {
  fields("conditions", m_conditions);
  fields("satisfiedWhen", m_satisfiedWhen);
}

void ScriptableCompositeCondition::OnAfterDeserialize() {
  // The list is copied but its conditions are shared: adding an entry at run time leaves the
  // authored list alone, while changing a condition is seen through both.
  m_condition.conditions = m_conditions;
  m_condition.satisfiedWhen = m_satisfiedWhen;
}

bool ScriptableCompositeCondition::IsValid(std::vector<std::string>& errors) {
  errors.clear();
  // Receives the child's own messages, which are not passed on; the caller learns only which index
  // failed. A list of a null and a valid condition gives one error, for index 0.
  std::vector<std::string> nested;
  for (size_t i = 0; i < m_conditions.size(); ++i) {
    if (!m_conditions[i]) {
      errors.push_back(fmt::format("Condition at index {} is null", i));
    } else if (!m_conditions[i]->IsValid(nested)) {
      errors.push_back(fmt::format("Condition at index {} has some errors", i));
    }
  }
  return errors.empty();
}

void ScriptableSimpleAction::Execute() {
  // Reported as an error rather than skipped quietly, as `SimpleAction` does.
  if (!action) return Log::Error("ScriptableSimpleAction '{}' has a null action!", assetName());
  action();
}

Task<> ScriptableSimpleAsyncAction::ExecuteAsync() {
  if (!action) {
    Log::Error("ScriptableSimpleAsyncAction '{}' has a null action!", assetName());
    co_return;
  }
  // The copy keeps the callable alive until its task ends, even if `action` is replaced meanwhile.
  const auto start = action;
  co_await start();
}

void ScriptableRule::Describe(Fields& fields) {
  fields("condition", m_condition);
  fields("actions", m_actions);
}

void ScriptableRule::OnLoaded() {
  // A new rule on each load sets `timesTriggered` back to 0. An asynchronous run already under way
  // holds the old rule and finishes on it.
  m_rule = std::make_shared<Rule<AScriptableCondition, AScriptableAction>>();
  m_rule->condition = m_condition;
  m_rule->actions = m_actions;
}

bool ScriptableRule::IsValid(std::vector<std::string>& errors) {
  errors.clear();
  std::vector<std::string> nested;
  if (!m_condition) {
    errors.emplace_back("Condition is null");
  } else if (!m_condition->IsValid(nested)) {
    errors.emplace_back("Condition has errors");
  }
  // Only this check asks for an action: `TryTrigger` on an empty list still succeeds and counts.
  if (m_actions.empty()) errors.emplace_back("At least 1 action is required");
  for (size_t i = 0; i < m_actions.size(); ++i) {
    if (!m_actions[i]) {
      errors.push_back(fmt::format("Action at position {} is null", i));
    } else if (!m_actions[i]->IsValid(nested)) {
      errors.push_back(fmt::format("Action at position {} has some errors", i));
    }
  }
  return errors.empty();
}

}  // namespace sv
