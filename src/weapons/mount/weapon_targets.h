#pragma once

#include <vector>

#include "engine/base/math.h"

namespace sv {

class Destructible;
class Zombie;
class ZombieWall;

/// What a weapon may aim at, in the level's order: its living, active zombies. A scene without a level, such as a
/// test scene, gives its own.
std::vector<Zombie*> LivingZombies();

/// The same for blocks.
std::vector<Destructible*> LivingBlocks();

/// Those whose centre lies closer than `radius` to `centre`.
std::vector<Zombie*> ZombiesInRadius(Vec2 centre, float radius);
std::vector<Destructible*> BlocksInRadius(Vec2 centre, float radius);

/// The standing zombie walls of the level's active segments, or of the scene without a level.
std::vector<ZombieWall*> LivingZombieWalls();

}  // namespace sv
