#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace sv {

class Shard;
struct LootboxReward;

/// The popup through which a bundle is claimed.
enum class GrantPath { RunChest, Lootbox, EventReward };

namespace RewardGrant {

/// Gives the player what is in the bundle, and reports it under the placement. Shards must be drawn already.
///
/// Only a lootbox gives machines and boosters. Its coins and energy are the main game's; the other two pay into
/// whatever is active. An item that the game does not know is logged and left out.
void Grant(const LootboxReward& bundle, GrantPath path, std::string_view placement);

/// Adds copies of the stacks to the active inventory. The inventory keeps a stack that it is handed, so a bundle's
/// own stacks, given again or multiplied, would grow with every add.
void GiveShards(const std::vector<std::shared_ptr<Shard>>& shards);

/// The energy that a lootbox really gives: a negative amount refills the main pool, by at most that much.
int ComputeEnergyToAdd(int energyReward);

}  // namespace RewardGrant

}  // namespace sv
