/*
 * Decides whether a three-way comparison passes a method, and runs simple asynchronous actions.
 */
#include "services/rules/rule.h"

namespace sv {

// With current 5 and target 3, `comparison` is 1: GREATER_THAN passes and EQUAL_TO does not.
bool PassesComparison(ECompareMethod method, int comparison) {
  switch (method) {
    case ECompareMethod::EQUAL_TO: return comparison == 0;
    case ECompareMethod::NOT_EQUAL_TO: return comparison != 0;
    case ECompareMethod::GREATER_THAN: return comparison > 0;
    case ECompareMethod::LESS_THAN: return comparison < 0;
    case ECompareMethod::GREATER_THAN_OR_EQUAL_TO: return comparison >= 0;
    case ECompareMethod::LESS_THAN_OR_EQUAL_TO: return comparison <= 0;
  }
  return false;
}

Task<> SimpleAsyncAction::ExecuteAsync() {
  // Copied, as the action may outlive its owner's list.
  const auto start = action;
  if (start) co_await start();
}

// The task is dropped, so the caller learns neither when it ends nor whether it failed.
void SimpleAsyncAction::Execute() { ExecuteAsync(); }

}  // namespace sv
