#pragma once

#include <vector>

namespace sv {

class Destructible;
class Zombie;

/// What a weapon may aim at, in the level's order: its living, active zombies. A scene without a level, such as a
/// test scene, gives its own.
std::vector<Zombie*> LivingZombies();

/// The same for blocks.
std::vector<Destructible*> LivingBlocks();

}  // namespace sv
