#pragma once

#include <string_view>

namespace sv {

struct LootboxReward;

/// The popup through which a bundle is claimed.
enum class GrantPath { RunChest, Lootbox, EventReward };

namespace RewardGrant {

/// Gives the player what is in the bundle, and reports it under the placement. Shards must be drawn already.
///
/// Only a lootbox gives machines and boosters. Its coins and energy are the main game's; the other two pay into
/// whatever is active. An item that the game does not know is logged and left out.
void Grant(const LootboxReward& bundle, GrantPath path, std::string_view placement);

/// The energy that a lootbox really gives: a negative amount refills the main pool, by at most that much.
int ComputeEnergyToAdd(int energyReward);

}  // namespace RewardGrant

}  // namespace sv
