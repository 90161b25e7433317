/*
 * Holds the main and the event inventory, and creates, loads, reloads and saves them. Load reads
 * the record or starts a fresh inventory, makes up for missed slot unlocks and rewards, and then
 * runs UpdateMachines before UpdateWeapons, because the slot layout depends on the machine. Both
 * inventories and the choice between them live in one global Profiles. A reload replaces the
 * objects, so references to an inventory must not be kept across it.
 */
#include "core/controllers/state_controller.h"
#include "core/json.h"
#include "core/save/save_controller.h"
#include "engine/prelude.h"
#include "garage/model/inventory.h"
#include "garage/model/machine.h"
#include "garage/model/machine_stat.h"
#include "liveops/missions/mission_tracker.h"
#include "run/level_controller.h"
#include "run/levels/simple_level_set.h"
#include "run/progress/weapon_slot_unlocks.h"
#include "ui/localization/localization_variable.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

using WeaponSlotUnlocks::UNLOCK_SLOT_LEVELS;

struct Profiles {
  std::unique_ptr<Inventory> main;
  std::unique_ptr<Inventory> event;
  /// Which one, rather than the object, so that it follows a reload.
  std::optional<Inventory::Profile> active;
  // Kept outside the inventories, so that a reload does not award the same weapons again.
  bool hasAwardedWeaponsRetroactively = false;
  int loadsUnderWay = 0;
};

Profiles& profiles() { return Global<Profiles>(); }

// Counts rather than flags, so that loads may nest. Copying is barred because a copy would count
// down without having counted up.
struct LoadUnderWay {
  LoadUnderWay() { ++profiles().loadsUnderWay; }
  LoadUnderWay(const LoadUnderWay&) = delete;
  ~LoadUnderWay() { --profiles().loadsUnderWay; }
};

/// Goes by the save, because after a cloud restore the scene's levels are still the old ones.
bool HasMissedSlotUnlock() {
  // The number of unlocks so far is also the index of the next one in the table. If its entry is
  // 4, a 5 among the completed levels means that it was missed. Once the table is used up the
  // answer is false, which ends the loop in CatchUpSlotUnlocks.
  const int next = WeaponController::GetNumAdBoulderSlotsUnlocked();
  if (next < 0 || next >= std::ssize(UNLOCK_SLOT_LEVELS)) return false;
  const std::optional<Json> completedLevels = LoadArray(LevelRecord::COMPLETED_LEVELS_KEY);
  const auto isPastUnlock = [next](const Json& level) { return ValueAs<int>(level) == UNLOCK_SLOT_LEVELS[next] + 1; };
  return completedLevels && std::any_of(completedLevels->begin(), completedLevels->end(), isPastUnlock);
}

std::vector<WeaponReward> PassedWeaponRewards(LevelController& levels) {
  std::vector<WeaponReward> rewards;
  const int lastLevel = levels.lastUnlockedLevelNumber();
  for (int number = 1; number <= lastLevel; ++number) {
    const GameLevel& level = levels.mainLevelSet().GetLevel(number);
    // Earlier levels count in full, the last unlocked one only as far as its checkpoints were
    // passed. With level 3 unlocked last and one checkpoint passed, that is all of levels 1 and 2
    // and the first reward of level 3.
    const int passed = number == lastLevel ? levels.lastCompletedCheckpoint() : level.GetRewardsLength();
    for (int checkpoint = 0; checkpoint < std::min(passed, level.GetRewardsLength()); ++checkpoint) {
      std::ranges::copy(level.GetCheckpointReward(checkpoint).weaponRewards, std::back_inserter(rewards));
    }
  }
  return rewards;
}

InventoryRecord ReadSnapshot(const Json& dataNode) {
  const Json* entry = FindMember(dataNode, Inventory::MAIN_INVENTORY_KEY);
  if (!entry) return {};
  const std::string text = Member<std::string>(*entry, "value").value_or("");
  Log::Info("[Inventory] RawJSON: {}", text);
  // The entry's value is itself JSON held in a string, hence a second parse. A missing or
  // unreadable entry gives an empty record.
  const std::optional<Json> node = ParseObject(text, "The inventory of the cloud save");
  return node ? InventoryRecord::FromJSON(*node) : InventoryRecord();
}

}  // namespace

Inventory& Inventory::mainInventory() {
  if (!profiles().main) LoadMainInventory();
  return *profiles().main;
}

Inventory* Inventory::eventInventory() { return profiles().event.get(); }

// The mode is looked up once and the choice then stays until SetActiveInventory or ForceReload. If
// the event is chosen but has no inventory, the main one stands in without changing the choice.
Inventory& Inventory::activeInventory() {
  if (!profiles().active) {
    const bool isEventMode = StateController::isEventMode();
    SetActiveInventory(isEventMode ? Profile::Event : Profile::Main);
    Log::Info("[Inventory] Setting Active Inventory: {}", isEventMode && !eventInventory() ? "False" : "True");
  }
  return profiles().active == Profile::Event && eventInventory() ? *eventInventory() : mainInventory();
}

void Inventory::SetActiveInventory(Profile profile) { profiles().active = profile; }

std::array<Inventory*, 2> Inventory::GetInventories() { return {&mainInventory(), eventInventory()}; }

void Inventory::LoadMainInventory() {
  // Dropped first, or a slot unlock during the load would save it over the record being read.
  profiles().main.reset();
  profiles().main = Load(MAIN_INVENTORY_KEY);
}

void Inventory::LoadEventInventory() {
  profiles().event.reset();
  // The retroactive award and any missed slot unlocks are for the main inventory first.
  mainInventory();
  profiles().event = Load(EVENT_INVENTORY);
}

// An unknown or empty machine id falls back to the 4-slot event machine. The inventory is
// completed first and then put in place of the old one; the active profile stays as it is.
void Inventory::InitializeEventInventory(std::string_view startingMachine, std::span<const int> startingWeapons) {
  Log::Info("Initializing Event Inventory: {}", EVENT_INVENTORY);
  const bool isKnown = WeaponController::LoadMachineVariableTemplate(startingMachine) != nullptr;
  if (!isKnown && !startingMachine.empty()) Log::Warning("[Inventory] There is no machine {}", startingMachine);
  std::unique_ptr<Inventory> inventory =
      CreateFresh(EVENT_INVENTORY, isKnown ? startingMachine : MACHINE_4SLOT_EVENT_ID);
  for (const int index : startingWeapons) {
    inventory->AddToInventory(
        std::make_shared<Weapon>(index, 1, Weapon::NO_SLOT, Weapon::GALAXY_WEAPON_TIER_NUMBER, true));
  }
  inventory->UpdateMachines();
  inventory->UpdateWeapons();
  profiles().event = std::move(inventory);
}

void Inventory::ForceReload() {
  // Dropped before the main load, because a slot catch-up there also reaches the event inventory
  // and would work on the outdated one.
  profiles().event.reset();
  LoadMainInventory();
  LoadEventInventory();
  profiles().active.reset();
}

void Inventory::UpdateInventorySummaryVariables(const Json& node, LocalizationVariable& weaponsOwnedLocVariable,
                                                LocalizationVariable& boulderUpgradesLocVariable) {
  const InventoryRecord record = ReadSnapshot(node);
  int upgradeCount = 0;
  for (const auto& stat : record.stats) upgradeCount = SaturatingAdd(upgradeCount, stat->currentIndex());
  weaponsOwnedLocVariable.SetValue(std::to_string(record.CountWeaponsOnceMerged()));
  boulderUpgradesLocVariable.SetValue(std::to_string(upgradeCount));
  Log::Info("[Inventory] Set Variables: {} > {}", weaponsOwnedLocVariable.value(), boulderUpgradesLocVariable.value());
}

void Inventory::ReportToMissions(std::string_view trackingKey) {
  // Weapons and machines that merely come back from a save are no mission progress, so reports are
  // held back during a load.
  if (profiles().loadsUnderWay == 0) MissionTracker::NotifyTracker(trackingKey);
}

std::unique_ptr<Inventory> Inventory::Load(std::string_view saveKey) {
  const LoadUnderWay load;
  const std::string text = SaveController::GetString(saveKey);
  Log::Info("[Inventory] Loading: {}", text);
  const std::optional<Json> node = text.empty() ? std::nullopt : ParseObject(text, saveKey);
  std::unique_ptr<Inventory> inventory = node ? FromJSON(saveKey, *node) : CreateFresh(saveKey, MACHINE_4SLOT_ID);
  // Comes before the two updates, so that awarded weapons are part of the layout and the cards.
  // Without a level controller the flag stays false and the next load tries again.
  if (!profiles().hasAwardedWeaponsRetroactively) inventory->AwardWeaponsFromProgress();
  inventory->UpdateMachines();
  inventory->UpdateWeapons();
  return inventory;
}

std::unique_ptr<Inventory> Inventory::FromJSON(std::string_view saveKey, const Json& node) {
  if (!node.is_object()) return nullptr;
  std::unique_ptr<Inventory> inventory(new Inventory(saveKey));
  inventory->owned = InventoryRecord::FromJSON(node);
  // The record must be read by now, since an unlock works on its machines. Later, UpdateMachines
  // lays the weapons out with the locks already up to date.
  if (!inventory->weapons().empty()) inventory->CatchUpSlotUnlocks();
  inventory->owned.MergeDuplicateWeapons();
  inventory->SetupListeners();
  return inventory;
}

// The result is not ready for use yet: the caller has to run UpdateMachines and UpdateWeapons, as
// Load and InitializeEventInventory do.
std::unique_ptr<Inventory> Inventory::CreateFresh(std::string_view saveKey, std::string_view machineId) {
  Log::Info("[Inventory] Initializing...");
  std::unique_ptr<Inventory> inventory(new Inventory(saveKey));
  inventory->_isInstantiating = true;
  inventory->owned.PopulateMachineStat();
  inventory->SetupListeners();
  const auto machine = std::make_shared<Machine>(WeaponController::LoadMachineVariableTemplate(machineId), false);
  inventory->AddToInventory(machine)->Equip(false, true);
  inventory->_isInstantiating = false;
  return inventory;
}

Json Inventory::ToJSON() const { return owned.ToJSON(); }

void Inventory::Save() const { SaveController::SetString(saveKey, Dump(ToJSON()), SaveLocation::LocalAndCloud); }

void Inventory::CatchUpSlotUnlocks() {
  // Not through the weapon controller, which would load the inventory that is being read.
  while (HasMissedSlotUnlock()) {
    // Raised before the slots are opened, so that a 5-slot machine added meanwhile goes by the new
    // count. It also moves the loop on to the next table entry.
    SaveController::SetAddInt(WeaponController::UNLOCK_AD_BOULDER_SLOT_KEY, 1, 0, SaveLocation::LocalAndCloud);
    // The inventory being read is not in Profiles yet, so it is listed separately.
    for (Inventory* inventory : {profiles().main.get(), eventInventory(), this}) {
      if (inventory) inventory->UnlockNextSlot();
    }
  }
}

void Inventory::AwardWeaponsFromProgress() {
  LevelController* levels = LevelController::instance();
  if (!levels) return Log::Info("Tried to award weapons retroactively but main level set was not found");
  profiles().hasAwardedWeaponsRetroactively = true;
  for (const WeaponReward& reward : PassedWeaponRewards(*levels)) {
    Receive(std::make_shared<Weapon>(reward.weaponIndex, reward.starRating(), Weapon::NO_SLOT, true));
  }
}

}  // namespace sv
