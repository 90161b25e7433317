#pragma once

#include "engine/scene/component.h"

namespace sv {

/// The drone that a boss level is won by bringing down.
// TODO(#9): the boss; its level reads only whether it is down.
class DroneBoss : public Component {
 public:
  bool dead = false;
};

}  // namespace sv
