#pragma once

#include <memory>
#include <vector>

namespace sv {

class IShardable;
class Shard;
class WeaponVariable;

/// Draws shards for bags and chests. As long as no weapon takes shards, every draw comes up empty.
class ShardHelper {
 public:
  /// The chance that a shard adds to a stack already owned, once the player owns `NUM_OWNED_SAME_CHANCE` stacks.
  static constexpr float SAME_SHARD_CHANCE = 0;
  static constexpr int NUM_OWNED_SAME_CHANCE = 5;

  using Shards = std::vector<std::shared_ptr<Shard>>;

  /// As many of `numShards` as the weapon can still take, which may be 0. Null for no shards or no weapon.
  static std::shared_ptr<Shard> GetWeaponShard(const WeaponVariable* weapon, int numShards);
  /// Up to `numShards` single shards of at most `numTypes` items. Without `initialOwnedShards` it goes by the active
  /// inventory's.
  static Shards GetRandomShards(int numShards, int numTypes, bool groupShards,
                                const Shards* initialOwnedShards = nullptr);
  static std::vector<std::shared_ptr<IShardable>> GetAllShardables();
  /// One stack for each item, in order of first appearance.
  static Shards GroupShards(const Shards& toGroup);
  /// How many more the unlocked weapons could take. It may be negative.
  static int GetNumShardsAvailable();
};

}  // namespace sv
