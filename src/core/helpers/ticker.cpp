/*
 * Accumulates time up to a limit and runs the callback on first reaching it.
 */
#include "core/helpers/ticker.h"

#include <algorithm>
#include <utility>

namespace sv {

float Ticker::Tick(float deltaTime) {
  elapsed += deltaTime;
  if (elapsed < max) return elapsed = std::max(elapsed, 0.0f);
  elapsed = max;
  // The flag is set before the callback runs, so a callback that ticks again does not run itself
  // twice.
  if (!std::exchange(calledAction, true) && action) action();
  return max;
}

}  // namespace sv
