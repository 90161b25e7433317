/*
 * Draws random shards for rewards and groups, caps and counts stacks. `GetRandomShards` makes one
 * `Draw` and takes single shards from it until it has enough or nothing takes another. Each draw
 * first leans towards items already owned, then falls back on any item. The draw works on its own
 * list of owned stacks, which grows with each shard given, so the limits hold within one bundle.
 */
#include "economy/shards/shard_helper.h"

#include "core/helpers/lists.h"
#include "economy/shards/shard.h"
#include "engine/prelude.h"
#include "garage/model/inventory.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

/// One draw under way, which counts the shards it has given as owned.
class Draw {
 public:
  Draw(int numTypes, ShardHelper::Shards owned) : numTypes(numTypes), owned(std::move(owned)) { Shuffle(candidates); }

  /// Null when nothing takes another shard.
  std::shared_ptr<Shard> Next() {
    // A null here means that the chance failed or that the picked item takes no more; both fall
    // through to the second pick.
    const IShardable* item = PickOwnedItem();
    if (!item) item = PickAnyItem();
    if (!item) return nullptr;
    if (!Holds(kinds, item->shardID())) kinds.push_back(item->shardID());
    // Counted as owned at once, so the next call sees it in the odds and in the cap. The caller
    // gets a separate stack, not the one kept here.
    owned.push_back(item->CreateShard(1));
    owned = ShardHelper::GroupShards(owned);
    return item->CreateShard(1);
  }

 private:
  // Once `numTypes` kinds are given, only those kinds go on. An item also stops when the owned
  // shards reach its total.
  bool Takes(const IShardable& item) const {
    return (Holds(kinds, item.shardID()) || std::ssize(kinds) < numTypes) && item.canGetShards() &&
           Shard::CountOf(item, owned) < item.totalShardsToComplete();
  }

  /// The fuller a stack, the likelier it is.
  const IShardable* PickOwnedItem() const {
    // The chance rises with the number of stacks: at half of `NUM_OWNED_SAME_CHANCE` it is half of
    // `SAME_SHARD_CHANCE`. With nothing owned it is 0, and this pick always yields null.
    const float ownedShare = Clamp01(static_cast<float>(owned.size()) / ShardHelper::NUM_OWNED_SAME_CHANCE);
    if (Random::Value() >= ownedShare * ShardHelper::SAME_SHARD_CHANCE) return nullptr;
    float totalProgress = 0;
    for (const auto& stack : owned) totalProgress += stack->progress();
    // A weighted pick: with progresses 0.5, 0.25 and 0.25, a roll of 0.6 falls to 0.1 after the
    // first stack and to -0.15 after the second, which is picked.
    float roll = Random::Range(0.0f, totalProgress);
    for (const auto& stack : owned) {
      roll -= stack->progress();
      if (roll < 0) return Takes(*stack->shardable()) ? stack->shardable().get() : nullptr;
    }
    return nullptr;
  }

  // Walks once around the shuffled list from a random start: of 5, a start at 3 tries 3, 4, 0, 1,
  // 2. Each candidate is tried, so null means that none takes a shard.
  const IShardable* PickAnyItem() const {
    const int count = static_cast<int>(candidates.size());
    const int start = Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
      const IShardable& item = *candidates[(start + step) % count];
      if (Takes(item)) return &item;
    }
    return nullptr;
  }

  int numTypes;
  ShardHelper::Shards owned;
  std::vector<std::shared_ptr<IShardable>> candidates = ShardHelper::GetAllShardables();
  std::vector<std::string> kinds;
};

}  // namespace

// Cuts the stack to what the weapon still needs: 10 asked with 95 of 100 owned gives 5. A full
// weapon gives a stack of 0, not null.
std::shared_ptr<Shard> ShardHelper::GetWeaponShard(const WeaponVariable* weapon, int numShards) {
  if (!weapon || numShards == 0) return nullptr;
  const int room = std::max(0, weapon->totalShardsToComplete() - weapon->GetNumShardsOwned());
  return weapon->CreateShard(std::min(numShards, room));
}

// May return fewer than asked when the items run out. Without `initialOwnedShards` the active
// inventory counts as owned.
ShardHelper::Shards ShardHelper::GetRandomShards(int numShards, int numTypes, bool groupShards,
                                                 const Shards* initialOwnedShards) {
  if (numShards == 0) return {};
  Draw draw(numTypes, initialOwnedShards ? *initialOwnedShards : Inventory::activeInventory().shards());
  Shards given;
  while (std::ssize(given) < numShards) {
    std::shared_ptr<Shard> shard = draw.Next();
    if (!shard) {
      Log::Info("[ShardHelper] There are no more shards to give: {}/{}", given.size(), numShards);
      break;
    }
    given.push_back(std::move(shard));
  }
  return groupShards ? GroupShards(given) : given;
}

std::vector<std::shared_ptr<IShardable>> ShardHelper::GetAllShardables() {
  const WeaponController::WeaponTemplates weapons = WeaponController::weapons();
  return {weapons.begin(), weapons.end()};
}

// Makes new stacks, in order of first appearance, and leaves the given ones unchanged.
ShardHelper::Shards ShardHelper::GroupShards(const Shards& toGroup) {
  Shards groups;
  for (const auto& stack : toGroup) {
    const IShardable& item = *stack->shardable();
    if (FindFirst(groups, [&](const auto& group) { return group->shardID() == item.shardID(); })) continue;
    groups.push_back(item.CreateShard(Shard::CountOf(item, toGroup)));
  }
  return groups;
}

// Only unlocked weapons count towards the sum, which stops at the int limit.
int ShardHelper::GetNumShardsAvailable() {
  int available = 0;
  for (const auto& weapon : WeaponController::weapons()) {
    if (!weapon->isUnlocked()) continue;
    available = SaturatingAdd(available, weapon->totalShardsToComplete() - weapon->GetNumShardsOwned());
  }
  return available;
}

}  // namespace sv
