/*
 * Adds and removes the items of an inventory and keeps its listeners in step with its lists. An
 * item is subscribed to when it enters, so that its later changes come back through the matching
 * update method. Methods that touch several items pass false for `triggerUpdate` and finish with
 * one update of their own. Adding may merge into an item already held, so callers must go on with
 * the returned pointer, not the one they passed in.
 */
#include "garage/model/inventory.h"

#include "economy/shards/shard.h"
#include "engine/base/log.h"
#include "garage/model/machine.h"
#include "garage/model/machine_stat.h"
#include "liveops/missions/mission_tracker.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"

namespace sv {

// Covers just the items in the lists at the time of the call; `Receive` and the `AddToInventory`
// overloads subscribe to those that come later.
void Inventory::SetupListeners() {
  for (const auto& machine : machines()) machine->EventMachineChanged.Subscribe(this, &Inventory::UpdateMachines);
  for (const auto& weapon : weapons()) weapon->EventWeaponChanged.Subscribe(this, &Inventory::UpdateWeapons);
  for (const auto& stack : shards()) stack->EventShardChanged.Subscribe(this, &Inventory::UpdateShards);
  for (const auto& stat : stats()) stat->EventStatVariableChanged.Subscribe(this, &Inventory::UpdateStats);
}

std::shared_ptr<Weapon> Inventory::AddToInventory(std::shared_ptr<Weapon> weapon) {
  std::shared_ptr<Weapon> held = Receive(weapon);
  // The pointers differ after a merge, and then the update comes from the owned weapon's own
  // change event.
  if (held == weapon) UpdateWeapons();
  return held;
}

std::shared_ptr<Weapon> Inventory::Receive(const std::shared_ptr<Weapon>& weapon) {
  const std::string name = weapon->weaponVariable()->itemName();
  // Looked up before the new weapon is appended; afterwards the search could find that weapon
  // itself, and a first unlock would go unreported.
  std::shared_ptr<Weapon> known = GetAnyWeaponOfType(weapon->type());
  if (known && weapon->type() != WeaponType::Cargo) {
    Log::Info("[Inventory] Upgrading Existing Weapon: {} > {}/{}. Upgrading from level {} at tier {}", name,
              weapon->level(), weapon->maxLevel, known->level(), known->tierNumber());
    known->ReplaceWeaponWithUpgrade(weapon.get());
    return known;
  }
  Log::Info("[Inventory] Adding Weapon: {} > {} > {}", name, weapon->level(), weapon->maxLevel);
  owned.weapons.push_back(weapon);
  weapon->EventWeaponChanged.Subscribe(this, &Inventory::UpdateWeapons);
  // A second Cargo also gets here, but with `known` set, so it is not reported as an unlock.
  if (!known) {
    Log::Info("[Inventory] First unlock of weapon: Notifying tracker");
    ReportToMissions(MissionTracker::TRACKING_UNLOCKWEAPON_KEY);
  }
  return weapon;
}

std::shared_ptr<Machine> Inventory::AddToInventory(std::shared_ptr<Machine> machine) {
  owned.machines.push_back(machine);
  machine->EventMachineChanged.Subscribe(this, &Inventory::UpdateMachines);
  UpdateMachines();
  return machine;
}

std::shared_ptr<Shard> Inventory::AddToInventory(std::shared_ptr<Shard> shard, bool triggerUpdate) {
  std::shared_ptr<Shard> held;
  // Walks a copy, since a change to a stack can raise events whose listeners alter the list.
  for (const auto& stack : Shards(shards())) {
    if (stack->shardID() != shard->shardID()) continue;
    stack->AddShards(shard->numShards());
    held = stack;
  }
  if (!held) {
    held = owned.shards.emplace_back(std::move(shard));
    held->EventShardChanged.Subscribe(this, &Inventory::UpdateShards);
  }
  if (triggerUpdate) UpdateShards();
  return held;
}

void Inventory::AddToInventory(const Shards& shards) {
  for (const auto& shard : shards) AddToInventory(shard, false);
  UpdateShards();
}

// Puts the weapon on the list of new unlocks without making it owned. Nothing is saved here, and a
// variable passed twice is listed twice.
void Inventory::AddNewUnlockedWeapon(std::shared_ptr<WeaponVariable> weaponVariable, bool forceUnlock) {
  if (forceUnlock) weaponVariable->ForceUnlockWeapon();
  _newlyUnlockedWeapons.push_back(std::move(weaponVariable));
  EventInventoryChange.Raise();
}

// The pointer is taken by value so that the weapon outlives its removal from the list, even if the
// caller passed an element of that list. A weapon that is not in the list still gives its slot.
int Inventory::RemoveFromInventory(std::shared_ptr<Weapon> weapon, bool triggerUpdate) {
  if (!weapon) {
    Log::Warning("[Inventory] Trying to remove a null weapon that doesn't exist.");
    return -2;
  }
  const int slot = weapon->equipSlot();
  std::erase(owned.weapons, weapon);
  weapon->EventWeaponChanged.Unsubscribe(this);
  if (triggerUpdate) UpdateWeapons();
  return slot;
}

void Inventory::RemoveAllFromInventory(WeaponType type, bool triggerUpdate) {
  // The copy keeps the loop valid while weapons are erased. With `triggerUpdate` set, each removal
  // causes its own update.
  for (const auto& weapon : Weapons(weapons())) {
    if (weapon->type() == type) RemoveFromInventory(weapon, triggerUpdate);
  }
}

void Inventory::RemoveAllTrialWeapons() {
  for (const auto& weapon : GetTrialWeapons()) RemoveFromInventory(weapon, false);
  UpdateWeapons();
}

void Inventory::DecrementTrialWeapons() {
  for (const auto& weapon : GetTrialWeapons()) {
    // A weapon with 2 games left stays with 1; one with 1 left reaches 0 and goes.
    if (--weapon->trialGamesLeft == 0) RemoveFromInventory(weapon, false);
  }
  UpdateWeapons();
}

void Inventory::RemoveNumShards(const IShardable& shardable, int numToRemove) {
  // Runs backwards so that erasing a stack does not shift those still to be visited. With stacks
  // of 3 and 5, removing 6 erases the 5 and takes the last 1 from the 3, leaving 2. If fewer
  // shards are held than asked for, all of them go and the rest of the request is dropped.
  for (auto index = std::ssize(shards()) - 1; index >= 0 && numToRemove > 0; --index) {
    Shard& stack = *shards()[index];
    if (stack.shardID() != shardable.shardID()) continue;
    // Leaves the method without the closing `UpdateShards`, which is subscribed to the stack's own
    // change event. A stack that is used up exactly is erased below instead of staying at 0.
    if (numToRemove < stack.numShards()) return stack.RemoveShards(numToRemove);
    numToRemove -= stack.numShards();
    owned.shards.erase(owned.shards.begin() + index);
  }
  UpdateShards();
}

void Inventory::RemoveAllShards(const IShardable& shardable) {
  std::erase_if(owned.shards, [&](const auto& stack) { return stack->shardID() == shardable.shardID(); });
  UpdateShards();
}

void Inventory::ResetAllWeaponLevel() {
  for (const auto& weapon : Weapons(weapons())) weapon->DebugSetUpgrade(1);
}

void Inventory::UpdateShards() {
  // Saves before raising the event, so a listener that reads the save finds the change in it.
  Save();
  EventInventoryChange.Raise();
}

void Inventory::UpdateStats() {
  Save();
  EventInventoryChange.Raise();
}

}  // namespace sv
