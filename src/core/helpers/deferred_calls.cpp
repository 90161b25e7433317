/*
 * Turns a wait and a callback into a routine on the host component. The public calls differ only
 * in the wait they pass to `Defer`, which refuses inactive hosts and starts `CallAfter`.
 */
#include "core/helpers/deferred_calls.h"

#include "engine/scene/node.h"

namespace sv {
namespace {

// The parameters are taken by value because a coroutine keeps them in its frame; references could
// dangle by the time the wait ends.
Routine CallAfter(Wait wait, std::function<void()> toCall) {
  co_await wait;
  if (toCall) toCall();
}

RoutineHandle Defer(Component& host, Wait wait, std::function<void()> toCall) {
  if (!host.node().activeInHierarchy()) return {};
  return host.StartRoutine(CallAfter(std::move(wait), std::move(toCall)));
}

}  // namespace

RoutineHandle CallNextFrame(Component& host, std::function<void()> toCall) {
  return Defer(host, NextFrame(), std::move(toCall));
}

RoutineHandle CallInFrames(Component& host, int numFrames, std::function<void()> toCall) {
  // A condition that already holds stands in for a wait of no frames.
  return Defer(host, numFrames > 0 ? Frames(numFrames) : Until([] { return true; }), std::move(toCall));
}

RoutineHandle CallInSeconds(Component& host, float seconds, std::function<void()> toCall) {
  return Defer(host, Seconds(seconds), std::move(toCall));
}

RoutineHandle CallInSecondsRealtime(Component& host, float seconds, std::function<void()> toCall) {
  return Defer(host, RealSeconds(seconds), std::move(toCall));
}

RoutineHandle CallAtEndOfFrame(Component& host, std::function<void()> toCall) {
  return Defer(host, EndOfFrame(), std::move(toCall));
}

RoutineHandle DisableInSeconds(Component& host, float delay, Ref<Node> target) {
  return CallInSeconds(host, delay, [target] {
    // Tested when the delay ends, since the target may be destroyed before the host is.
    if (target) target->SetActive(false);
  });
}

}  // namespace sv
