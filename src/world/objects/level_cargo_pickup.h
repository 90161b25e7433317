#pragma once

#include "engine/scene/component.h"

namespace sv {

/// A cargo crate that the boulder picks up on a cargo level.
// TODO(#9): the pickup itself; its level only counts what has been taken.
class LevelCargoPickup : public Component {
 public:
  bool isPickedUp = false;
};

}  // namespace sv
