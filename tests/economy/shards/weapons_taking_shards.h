#pragma once

#include <initializer_list>

namespace sv {

/// No real weapon takes shards, so a test that needs some makes these kinds ("Laser", "Rocket" ...) take 12 each.
/// Before the game launches.
void LetWeaponsTakeShards(std::initializer_list<const char*> kinds);

}  // namespace sv
