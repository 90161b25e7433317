#pragma once

#include "engine/scene/component.h"

namespace sv {

/// A wall of zombies across the hill.
// TODO(#9): the wall itself; levels only list it for now.
class ZombieWall : public Component {};

}  // namespace sv
