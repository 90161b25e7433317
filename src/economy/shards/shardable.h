#pragma once

#include <memory>
#include <string>

namespace sv {

class Shard;
class Sprite;

/// Something that shards count towards.
class IShardable {
 public:
  virtual ~IShardable() = default;

  /// What its stacks are known by.
  virtual std::string shardID() const = 0;
  /// Shards that complete one step.
  virtual int numShardsToComplete() const = 0;
  /// Shards that it can take in all.
  virtual int totalShardsToComplete() const = 0;
  virtual std::shared_ptr<Shard> CreateShard(int count) const = 0;
  virtual Sprite shardSprite() const = 0;
  virtual std::string shardName() const = 0;
  virtual bool canGetShards() const = 0;
};

}  // namespace sv
