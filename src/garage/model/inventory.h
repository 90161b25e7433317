#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/json_fwd.h"
#include "engine/base/event.h"
#include "garage/model/inventory_record.h"
#include "garage/model/machine_stat_type.h"
#include "weapons/model/weapon_type.h"

namespace sv {

class IShardable;
class InventorySlot;
class LocalizationVariable;
class WeaponVariable;

/// Everything one profile owns: weapons, machines, stat upgrades and shards. It listens to its items, keeps them
/// consistent and saves itself after every change, so equipping and upgrading are operations of the items. One change
/// may raise its events several times, some of them halfway through.
///
/// A reload replaces the object: ask for it each time, or keep a `Ref`. Its lists change under most operations, so walk
/// a copy when changing items. Whatever is not found is null.
class Inventory : public Object {
 public:
  static constexpr std::string_view MAIN_INVENTORY_KEY = "INVENTORY";
  static constexpr std::string_view EVENT_INVENTORY = "EVENTS_INVENTORY";
  static constexpr std::string_view MACHINE_4SLOT_ID = "Machine-4slot-Standard";
  static constexpr std::string_view MACHINE_5SLOT_ID = "Machine-5slot-Standard";
  static constexpr std::string_view MACHINE_4SLOT_EVENT_ID = "Machine-4slot-Event";

  using Weapons = std::vector<std::shared_ptr<Weapon>>;
  using Shards = std::vector<std::shared_ptr<Shard>>;

  enum class Profile { Main, Event };

  // The two profiles: inventory_profiles.cpp.

  /// Loaded on first use.
  static Inventory& mainInventory();
  /// Null until an event starts or is restored.
  static Inventory* eventInventory();
  /// The event inventory in event mode, if there is one; otherwise the main one.
  static Inventory& activeInventory();
  static void SetActiveInventory(Profile profile);
  /// The main one, and the event one or null.
  static std::array<Inventory*, 2> GetInventories();
  static void LoadMainInventory();
  static void LoadEventInventory();
  /// Starts an event afresh, with galaxy weapons of the given kinds. An empty machine id means the event machine.
  static void InitializeEventInventory(std::string_view startingMachine, std::span<const int> startingWeapons);
  /// For when the save store has been overwritten.
  static void ForceReload();
  /// Counts the weapons and stat upgrades in the data node of a save, and changes nothing.
  static void UpdateInventorySummaryVariables(const Json& node, LocalizationVariable& weaponsOwnedLocVariable,
                                              LocalizationVariable& boulderUpgradesLocVariable);

  /// Tells the missions what happened to an item, unless it happened in a load. That is not the player's doing, and
  /// after a cloud restore the old missions would be saved over the restored ones.
  static void ReportToMissions(std::string_view trackingKey);

  /// Reads the saved record, or starts afresh, and saves the result. What is damaged is logged and left out.
  static std::unique_ptr<Inventory> Load(std::string_view saveKey);
  /// Null unless the node is an object.
  static std::unique_ptr<Inventory> FromJSON(std::string_view saveKey, const Json& node);
  Json ToJSON() const;
  void Save() const;

  // The items: inventory.cpp.

  /// At most one of each kind, Cargo aside.
  const Weapons& weapons() const { return owned.weapons; }
  const std::vector<std::shared_ptr<Machine>>& machines() const { return owned.machines; }
  const std::vector<std::shared_ptr<MachineStat>>& stats() const { return owned.stats; }
  const Shards& shards() const { return owned.shards; }
  const std::vector<std::shared_ptr<WeaponVariable>>& newlyUnlockedWeapons() const { return _newlyUnlockedWeapons; }

  /// A kind that is owned already is merged into the owned weapon. Gives the weapon now held.
  std::shared_ptr<Weapon> AddToInventory(std::shared_ptr<Weapon> weapon);
  std::shared_ptr<Machine> AddToInventory(std::shared_ptr<Machine> machine);
  /// Gives the stack now held.
  std::shared_ptr<Shard> AddToInventory(std::shared_ptr<Shard> shard, bool triggerUpdate);
  void AddToInventory(const Shards& shards);
  void AddNewUnlockedWeapon(std::shared_ptr<WeaponVariable> weaponVariable, bool forceUnlock);

  /// Gives the slot it was in: -1 for none, -2 for a null weapon.
  int RemoveFromInventory(std::shared_ptr<Weapon> weapon, bool triggerUpdate);
  void RemoveAllFromInventory(WeaponType type, bool triggerUpdate);
  void RemoveAllTrialWeapons();
  /// Takes a run off each trial weapon, and removes those that have none left.
  void DecrementTrialWeapons();
  void RemoveNumShards(const IShardable& shardable, int numToRemove);
  void RemoveAllShards(const IShardable& shardable);
  /// A cheat.
  void ResetAllWeaponLevel();

  void UpdateShards();
  void UpdateStats();

  // What is equipped: inventory_equipping.cpp.

  const std::shared_ptr<Machine>& equippedMachine() const { return _equippedMachine; }
  /// One entry for each slot of the machine in use: null in an empty slot, Cargo in a locked one.
  const Weapons& equippedWeapons() const { return _equippedWeapons; }
  /// The garage's cards, made anew by every `UpdateWeapons`.
  const std::vector<std::shared_ptr<InventorySlot>>& slots() const { return _slots; }

  static std::shared_ptr<Weapon> CreateCargoWeapon();
  void UpdateMachines();
  void UpdateWeapons();
  /// Fills the locked slots with Cargo, and packs the equipped weapons into the lowest open ones.
  void UpdateEquippedWeaponsToNewMachine();
  /// Equips the 5-slot machine if none is in use.
  void ForceCheckEquippedMachine();
  /// The main inventory owns the 5-slot machine, and from the second slot unlock on uses no other. An event's
  /// inventory keeps the machine that the event gave it.
  void TryEquip5SlotBoulder(bool triggerUpdate);
  /// Opens the first lock of every machine. `WeaponController::UnlockSingleAdBoulderSlot` does so in both profiles.
  void UnlockNextSlot();

  /// Works `equippedWeapons` out from the weapons' own slots.
  Weapons GetEquippedWeapons() const;
  /// -1 for none, as with the other slot numbers.
  int GetFreeWeaponSlot() const;
  bool HasFreeEquipSlot() const { return GetFreeWeaponSlot() != -1; }
  int GetPreferredFreeWeaponSlot() const { return GetFreeWeaponSlot(); }
  /// Where a granted weapon goes: a free slot, or else the first whose weapon may be replaced.
  int GetPreferredEquippableSlot() const;
  /// Without Cargo.
  int GetNumEquippedWeapons() const;
  int GetNumEquippedWeaponsOfType(WeaponType type) const;
  /// With Cargo, as is the next.
  int GetTotalPowerOfEquippedWeapons() const;
  int GetTotalStarRank() const;
  std::shared_ptr<Weapon> GetStrongestEquippedWeapon(std::span<const WeaponType> ignoreList) const;
  bool IsLastWeaponEquippedOfType(const Weapon& weapon) const;
  /// No weapon counts as underpowered.
  Weapons GetUnderpoweredEquippedWeapons() const { return {}; }
  std::shared_ptr<InventorySlot> GetInventorySlot(const Weapon* weapon) const;
  std::shared_ptr<InventorySlot> GetInventorySlot(int weaponIndex, int starRating) const;
  std::shared_ptr<InventorySlot> GetInventorySlot(WeaponType weaponType) const;

  // Questions about what is owned: inventory_queries.cpp.

  std::shared_ptr<Weapon> GetAnyWeaponOfType(WeaponType type) const;
  std::shared_ptr<Weapon> GetWeaponOfTypeTier(WeaponType type, int tier) const;
  /// With `checkTrialableWeapons`, a trial weapon does not count.
  bool OwnsWeaponOfType(WeaponType type, bool checkTrialableWeapons) const;
  /// 0 for a kind that is not owned.
  int GetCurrentWeaponLevel(WeaponType type) const;
  /// 1 for a kind that is not owned.
  int GetNewWeaponLevel(WeaponType type) const;
  int GetMaxWeaponUpgradeLevel(int weaponIndex) const;
  std::vector<int> GetAllWeaponIndices() const;
  /// Highest level first.
  Weapons GetUnequippedWeapons() const;
  Weapons GetTrialWeapons() const;
  Weapons GetUnequippedTrialWeapons() const;
  /// Those below their cap in the highest tier owned, galaxy weapons aside.
  Weapons GetHighestTierUpgradableWeapons() const;
  bool IsWeaponOfHigherOrEqualLevelOwned(WeaponType weapon, int levelToCheck) const;

  std::shared_ptr<Shard> GetShard(const IShardable& shardable) const;
  int GetNumShards(const IShardable& shardable) const;
  int GetNumOwnedShards() const;
  /// The items that these shards would complete.
  std::vector<std::shared_ptr<IShardable>> GetShardablesUnlockedOnAdd(const Shards& shardsToAdd) const;
  std::shared_ptr<MachineStat> GetMachineStat(MachineStatType type) const;

  void SetWeaponsAsNotNew();
  void SetMachinesAsNotNew();
  bool HasNewOwnedWeapons() const;
  bool HasNewUnlockedWeapons() const { return !_newlyUnlockedWeapons.empty(); }
  bool HasNewMachines() const;
  /// These two want more coins than the cost; for a stat the exact cost will do.
  bool CanAffordMachineUpgrade() const;
  bool CanAffordWeaponUpgrade() const;
  bool CanAffordStatUpgrade() const;
  bool CanAffordAnyUpgrade() const { return CanAffordMachineUpgrade() || CanAffordWeaponUpgrade(); }

  std::string DebugAllShards() const;
  std::string DebugAllWeapons() const;
  std::string DebugAllEquippedWeapons() const;

  /// The player has changed the boulder since the last run. Not saved.
  bool didChangeBoulder = false;
  /// The machine in use, or the weapons in its slots.
  Event<> EventEquippedChange;
  Event<> EventInventoryChange;

 private:
  explicit Inventory(std::string_view saveKey) : saveKey(saveKey) {}

  static std::unique_ptr<Inventory> CreateFresh(std::string_view saveKey, std::string_view machineId);
  void CatchUpSlotUnlocks();
  void AwardWeaponsFromProgress();
  void SetupListeners();
  /// Adds or merges without the closing `UpdateWeapons`; a merge still causes one.
  std::shared_ptr<Weapon> Receive(const std::shared_ptr<Weapon>& weapon);
  std::shared_ptr<Machine> FindMachine(std::string_view id) const;
  void SwitchTo(const std::shared_ptr<Machine>& machine);
  void RegroupCards();
  /// The machines of the main game, which the slot unlocks of its levels change. An event brings its own.
  bool FollowsSlotProgress() const;
  bool Is5SlotMachineDue() const;

  std::string saveKey;
  InventoryRecord owned;
  std::shared_ptr<Machine> _equippedMachine;
  Weapons _equippedWeapons;
  bool hasComputedEquippedWeapons = false;
  std::vector<std::shared_ptr<InventorySlot>> _slots;
  std::vector<std::shared_ptr<WeaponVariable>> _newlyUnlockedWeapons;
  bool _isInstantiating = false;
};

}  // namespace sv
