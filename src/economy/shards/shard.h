#pragma once

#include <span>

#include "core/json_fwd.h"
#include "economy/shards/shardable.h"
#include "engine/base/event.h"

namespace sv {

/// A stack of shards of one item.
class Shard {
 public:
  virtual ~Shard() = default;

  /// Null for a stack of an unknown sort. Throws when a member is missing or mistyped, or the item is unknown.
  static std::shared_ptr<Shard> FromJSON(const Json& node);
  virtual Json ToJSON() const;

  /// The shards of one item in all the stacks.
  static int CountOf(const IShardable& item, std::span<const std::shared_ptr<Shard>> stacks);

  const std::shared_ptr<IShardable>& shardable() const { return _shardable; }
  std::string shardID() const { return _shardable->shardID(); }
  int numShards() const { return _numShards; }
  /// 1 when it completes a step of the item.
  float progress() const;

  void AddShards(int num);
  /// Stops at 0.
  void RemoveShards(int num);

  Event<> EventShardChanged;

 protected:
  Shard(std::shared_ptr<IShardable> shardable, int numShards);

 private:
  std::shared_ptr<IShardable> _shardable;
  int _numShards;
};

}  // namespace sv
