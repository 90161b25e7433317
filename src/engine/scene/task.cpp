/*
 * Finishing takes the continuations out of the member before calling them, and an unseen error is
 * rethrown under the fault guard.
 */
#include "engine/scene/task.h"

#include <utility>

#include "engine/base/faults.h"

namespace sv::detail {

TaskOutcome::~TaskOutcome() {
  if (error && !isErrorSeen) Faults::Guard(nullptr, [this] { std::rethrow_exception(error); });
}

void TaskOutcome::Finish() {
  isDone = true;
  for (const auto& continuation : std::exchange(continuations, {})) continuation();
}

}  // namespace sv::detail
