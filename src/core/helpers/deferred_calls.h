#pragma once

#include <functional>

#include "engine/scene/component.h"

// Each call is a routine of its host: it is dropped when the host's node is deactivated or destroyed, so the callback
// may use the host freely. On an inactive node nothing starts, and the handle is empty.
namespace sv {

RoutineHandle CallNextFrame(Component& host, std::function<void()> toCall);
/// With a count of 0 or less it calls at once.
RoutineHandle CallInFrames(Component& host, int numFrames, std::function<void()> toCall);
/// Scaled time.
RoutineHandle CallInSeconds(Component& host, float seconds, std::function<void()> toCall);
RoutineHandle CallInSecondsRealtime(Component& host, float seconds, std::function<void()> toCall);
/// After this frame is drawn.
RoutineHandle CallAtEndOfFrame(Component& host, std::function<void()> toCall);
/// Deactivates `target` after a scaled delay.
RoutineHandle DisableInSeconds(Component& host, float delay, Ref<Node> target);

}  // namespace sv
