/*
 * Answers questions about what is owned, such as weapons, shards, stats and affordable upgrades,
 * and clears the marks for new items. Some queries walk the owned weapons directly, while others
 * go by the cards in _slots, which leave out Cargo and are as recent as the last UpdateWeapons. A
 * search without a match gives null, which the level and shard counts turn into 0.
 */
#include "core/helpers/lists.h"
#include "economy/coins_controller.h"
#include "economy/shards/shard.h"
#include "engine/prelude.h"
#include "garage/model/inventory.h"
#include "garage/model/inventory_slot.h"
#include "garage/model/machine.h"
#include "garage/model/machine_stat.h"
#include "garage/model/machine_stat_variable.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"

namespace sv {
namespace {

int ActiveCoinBalance() { return CoinsController::instance()->activeCoins().Get(); }

std::string DebugList(const Inventory::Weapons& entries) {
  std::string text;
  for (const auto& weapon : entries) {
    // Null entries occur in the equipped layout, where they mark empty slots. A level 3 weapon
    // followed by an empty slot prints as its name, then "[3], NULL, ".
    text += weapon ? fmt::format("{}[{}], ", weapon->weaponVariable()->itemName(), weapon->level()) : "NULL, ";
  }
  return text;
}

}  // namespace

// Takes the first match in the order of ownership, which need not be the one with the highest
// level.
std::shared_ptr<Weapon> Inventory::GetAnyWeaponOfType(WeaponType type) const {
  return FindFirst(weapons(), [&](const auto& weapon) { return weapon->type() == type; });
}

std::shared_ptr<Weapon> Inventory::GetWeaponOfTypeTier(WeaponType type, int tier) const {
  return FindFirst(weapons(),
                   [&](const auto& weapon) { return weapon->type() == type && weapon->tierNumber() == tier; });
}

// With checkTrialableWeapons set, a weapon on trial does not count as owned.
bool Inventory::OwnsWeaponOfType(WeaponType type, bool checkTrialableWeapons) const {
  return std::ranges::any_of(weapons(), [&](const auto& weapon) {
    return weapon->type() == type && !(checkTrialableWeapons && weapon->isTrial());
  });
}

int Inventory::GetCurrentWeaponLevel(WeaponType type) const {
  const auto weapon = GetAnyWeaponOfType(type);
  return weapon ? weapon->level() : 0;
}

// A type that is not owned has level 0 above, but a new weapon starts at 1 at least.
int Inventory::GetNewWeaponLevel(WeaponType type) const { return std::max(GetCurrentWeaponLevel(type), 1); }

int Inventory::GetMaxWeaponUpgradeLevel(int weaponIndex) const {
  int highest = 0;
  for (const auto& weapon : weapons()) {
    if (weapon->index() == weaponIndex) highest = std::max(highest, weapon->level());
  }
  return highest;
}

std::vector<int> Inventory::GetAllWeaponIndices() const {
  std::vector<int> indices;
  for (const auto& weapon : weapons()) {
    // Keeps the order of first appearance: indices 3, 1, 3 give 3, 1.
    if (!Holds(indices, weapon->index())) indices.push_back(weapon->index());
  }
  return indices;
}

Inventory::Weapons Inventory::GetUnequippedWeapons() const {
  Weapons spares = Filtered(weapons(), std::not_fn(&Weapon::isEquipped));
  std::ranges::stable_sort(spares, [](const auto& a, const auto& b) {
    // Level goes before index here, the other way round than in the cards, so the strongest spares
    // lead whatever their kind.
    return a->level() != b->level() ? a->level() > b->level() : a->index() < b->index();
  });
  return spares;
}

Inventory::Weapons Inventory::GetTrialWeapons() const { return Filtered(weapons(), &Weapon::isTrial); }

Inventory::Weapons Inventory::GetUnequippedTrialWeapons() const {
  return Filtered(GetTrialWeapons(), std::not_fn(&Weapon::isEquipped));
}

Inventory::Weapons Inventory::GetHighestTierUpgradableWeapons() const {
  const Weapons ordinary = Filtered(weapons(), std::not_fn(&Weapon::isGalaxyWeapon));
  // Taking the maximum of an empty range is undefined, so this must come first.
  if (ordinary.empty()) return {};
  // The top tier is found before maxed weapons are dropped. If all weapons of that tier are at
  // their maximum, the result is empty and does not fall back to a lower tier.
  const int tier = std::ranges::max(ordinary, {}, &Weapon::tierNumber)->tierNumber();
  return Filtered(ordinary,
                  [tier](const auto& weapon) { return weapon->tierNumber() == tier && !weapon->isMaxLevel(); });
}

bool Inventory::IsWeaponOfHigherOrEqualLevelOwned(WeaponType weapon, int levelToCheck) const {
  return std::ranges::any_of(_slots, [&](const auto& card) {
    return card->anyWeapon()->type() == weapon && card->anyWeapon()->level() >= levelToCheck;
  });
}

std::shared_ptr<Shard> Inventory::GetShard(const IShardable& shardable) const {
  // Matched by shard id, so a different object for the same item finds the same stack.
  return FindFirst(shards(), [&](const auto& stack) { return stack->shardID() == shardable.shardID(); });
}

int Inventory::GetNumShards(const IShardable& shardable) const {
  const auto stack = GetShard(shardable);
  return stack ? stack->numShards() : 0;
}

int Inventory::GetNumOwnedShards() const {
  int total = 0;
  for (const auto& stack : shards()) total = SaturatingAdd(total, stack->numShards());
  return total;
}

std::vector<std::shared_ptr<IShardable>> Inventory::GetShardablesUnlockedOnAdd(const Shards& shardsToAdd) const {
  std::vector<std::shared_ptr<IShardable>> completed;
  for (const auto& stack : shardsToAdd) {
    const std::shared_ptr<IShardable>& item = stack->shardable();
    // Counts the whole grant for the item, not just this stack. With 4 held, two stacks of 3
    // coming and 10 needed, the first stack already completes it, and the second is kept from
    // listing it again.
    const int total = SaturatingAdd(GetNumShards(*item), Shard::CountOf(*item, shardsToAdd));
    if (total >= item->numShardsToComplete() && !Holds(completed, item)) completed.push_back(item);
  }
  return completed;
}

std::shared_ptr<MachineStat> Inventory::GetMachineStat(MachineStatType type) const {
  return FindFirst(stats(), [type](const auto& stat) { return stat->variable->statType == type; });
}

void Inventory::SetWeaponsAsNotNew() {
  for (const auto& card : _slots) card->SetAsNotNew();
  // Newly unlocked weapons are tracked apart from the card marks, so both have to be cleared
  // together.
  _newlyUnlockedWeapons.clear();
}

void Inventory::SetMachinesAsNotNew() {
  for (const auto& machine : machines()) machine->SetAsNotNew();
}

bool Inventory::HasNewOwnedWeapons() const { return std::ranges::any_of(_slots, &InventorySlot::isNew); }

bool Inventory::HasNewMachines() const { return std::ranges::any_of(machines(), &Machine::isNew); }

bool Inventory::CanAffordMachineUpgrade() const {
  return std::ranges::any_of(machines(), [coins = ActiveCoinBalance()](const auto& machine) {
    // A cost below 1 is not taken as an upgrade on offer.
    return machine->nextUpgradeCost() >= 1 && machine->nextUpgradeCost() < coins;
  });
}

bool Inventory::CanAffordWeaponUpgrade() const {
  return std::ranges::any_of(_slots, [this, coins = ActiveCoinBalance()](const auto& card) {
    const Weapon& weapon = *card->anyWeapon();
    // At the maximum level there is no next step to pay for. Otherwise coins and shards must both
    // suffice, and holding exactly the shards needed is enough.
    const WeaponUpgradeLevel* next = weapon.isMaxLevel() ? nullptr : weapon.nextUpgradeLevel();
    return next && next->price < coins && next->shardsToUpgrade() <= GetNumShards(*weapon.weaponVariable());
  });
}

bool Inventory::CanAffordStatUpgrade() const {
  return std::ranges::any_of(stats(), [coins = ActiveCoinBalance()](const auto& stat) {
    // Null after the last row, so a stat that is fully upgraded never counts as affordable.
    const MachineStatVariable::UpgradeLevel* next = stat->variable->FindRowAfter(stat->currentIndex());
    return next && next->price <= coins;
  });
}

std::string Inventory::DebugAllShards() const {
  std::string text;
  for (const auto& stack : shards()) {
    const IShardable& item = *stack->shardable();
    text += fmt::format("{}[{}/{}] ", item.shardName(), stack->numShards(), item.numShardsToComplete());
  }
  return text;
}

std::string Inventory::DebugAllWeapons() const { return DebugList(weapons()); }

// Shows the cached layout slot by slot, so the position in the text is the slot number.
std::string Inventory::DebugAllEquippedWeapons() const { return DebugList(_equippedWeapons); }

}  // namespace sv
