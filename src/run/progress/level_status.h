#pragma once

namespace sv {

/// `Unlockable` and `Unlocking` are the map's own, for its animations.
enum class LevelStatus { Locked = 0, Unlockable = 4, Unlocking = 1, Unlocked = 2, Completed = 3 };

}  // namespace sv
