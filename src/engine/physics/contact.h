#pragma once

#include "engine/base/math.h"

namespace sv {

class Collider;

/// Two solid colliders that touch, as one of them sees it. Good for the length of the callback.
///
/// Callbacks go to the enabled components on a collider's node and on its body's node. Two colliders meet once however
/// many points they share: `OnTouched` after the first step, `OnTouching` after each later one, then `OnParted`, also
/// when one was switched off (but not destroyed). Triggers do the same with `OnEntered`, `OnInside` and `OnExited`.
struct Contact {
  Collider& own;
  Collider& other;
  Vec2 point;
  /// Away from `other`: up, for something that lies on the ground.
  Vec2 normal;
  /// The other body's velocity less the own one's. In `OnTouched`, from just before the impact.
  Vec2 relativeVelocity;
};

}  // namespace sv
