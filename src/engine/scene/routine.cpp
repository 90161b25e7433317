/*
 * A handle reaches its strand through a weak pointer, so asking, stopping or awaiting after the
 * strand is gone does nothing.
 */
#include "engine/scene/routine.h"

namespace sv {

bool RoutineHandle::isRunning() const {
  const auto started = strand.lock();
  return started && started->isRunning();
}

void RoutineHandle::Stop() const {
  if (const auto started = strand.lock()) started->Stop();
}

Wait RoutineHandle::operator co_await() const {
  return While([handle = *this] { return handle.isRunning(); });
}

}  // namespace sv
