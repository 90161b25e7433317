/*
 * Holds the count of one item's shards, reads a stack from JSON and sums stacks by item. Both
 * changes to the count raise `EventShardChanged`, so listeners can follow a stack without polling.
 */
#include "economy/shards/shard.h"

#include "core/json.h"
#include "economy/shards/weapon_shard.h"
#include "engine/base/math.h"
#include "gamedata/json_node_extensions.h"

namespace sv {

Shard::Shard(std::shared_ptr<IShardable> shardable, int numShards)
    : _shardable(std::move(shardable)), _numShards(numShards) {}

std::shared_ptr<Shard> Shard::FromJSON(const Json& node) {
  if (!WeaponShard::IsWeaponShard(node)) return nullptr;
  const auto type = static_cast<WeaponType>(JSONNodeExtensions::Require<int>(node, {"t", "weaponType"}));
  return std::make_shared<WeaponShard>(type, JSONNodeExtensions::GetInt(node, 0, {"n", "numShards"}));
}

Json Shard::ToJSON() const { return {{"i", shardID()}, {"n", _numShards}}; }

int Shard::CountOf(const IShardable& item, std::span<const std::shared_ptr<Shard>> stacks) {
  int total = 0;
  for (const auto& stack : stacks) {
    // Matched by ID, so separate stacks of the same item add up.
    if (stack->shardID() == item.shardID()) total = SaturatingAdd(total, stack->numShards());
  }
  return total;
}

// 5 shards of 20 give 0.25; a larger stack goes above 1.
float Shard::progress() const {
  return static_cast<float>(_numShards) / static_cast<float>(_shardable->numShardsToComplete());
}

// Stops at the int limit instead of wrapping. The event is raised even when the count stays the
// same.
void Shard::AddShards(int num) {
  _numShards = SaturatingAdd(_numShards, num);
  EventShardChanged.Raise();
}

void Shard::RemoveShards(int num) {
  _numShards = std::max(_numShards - num, 0);
  EventShardChanged.Raise();
}

}  // namespace sv
