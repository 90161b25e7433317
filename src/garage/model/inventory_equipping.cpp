/*
 * Decides which machine is in use and which weapon sits in which of its slots. Each weapon carries
 * its own slot number; UpdateWeapons reads these into _equippedWeapons, one entry per slot with
 * null for an empty one, and groups the owned weapons into the cards of _slots. SwitchTo changes
 * the machine and has the weapons laid out again, with Cargo in the locked slots. Queries such as
 * GetFreeWeaponSlot read the cached layout, so a new equip state shows there only after
 * UpdateWeapons has run.
 */
#include "core/helpers/lists.h"
#include "engine/prelude.h"
#include "garage/model/inventory.h"
#include "garage/model/inventory_slot.h"
#include "garage/model/machine.h"
#include "run/level_controller.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

// Compared with the ad slots unlocked so far: at 1 the machine is not due yet, from 2 on it is.
constexpr int UNLOCKS_FOR_5SLOT_MACHINE = 2;
/// Until this level is behind the player, no granted weapon takes the lance's slot.
constexpr int LAST_LEVEL_KEEPING_LANCE = 2;

bool IsOfType(const std::shared_ptr<Weapon>& entry, WeaponType type) { return entry && entry->type() == type; }

bool IsRealWeapon(const std::shared_ptr<Weapon>& entry) { return entry && entry->type() != WeaponType::Cargo; }

// Of three weapons with one index and levels 1, 3 and 3, the last one equipped, the equipped 3
// comes first, then the other 3, then the 1.
bool ComesFirstInCards(const std::shared_ptr<Weapon>& a, const std::shared_ptr<Weapon>& b) {
  if (a->index() != b->index()) return a->index() < b->index();
  if (a->level() != b->level()) return a->level() > b->level();
  return a->isEquipped() && !b->isEquipped();
}

bool ShareCard(const Weapon& a, const Weapon& b) { return a.IsSameWeapon(b) && a.tierNumber() == b.tierNumber(); }

}  // namespace

std::shared_ptr<Weapon> Inventory::CreateCargoWeapon() {
  return std::make_shared<Weapon>(static_cast<int>(WeaponType::Cargo), 1, Weapon::NO_SLOT, false);
}

bool Inventory::FollowsSlotProgress() const { return saveKey != EVENT_INVENTORY; }

bool Inventory::Is5SlotMachineDue() const {
  return FollowsSlotProgress() && WeaponController::GetNumAdBoulderSlotsUnlocked() >= UNLOCKS_FOR_5SLOT_MACHINE;
}

void Inventory::UpdateMachines() {
  // Once the 5-slot machine is due the player's choice is not taken up. The machine of the record still is, at the
  // load, so that the 5-slot machine takes the weapons from the slots they were saved in and drops none.
  const bool isDue = Is5SlotMachineDue();
  if (!isDue || !_equippedMachine) {
    const auto isNewChoice = [&](const auto& machine) { return machine != _equippedMachine && machine->isEquipped(); };
    if (const auto chosen = FindFirst(machines(), isNewChoice)) SwitchTo(chosen);
  }
  if (!isDue) ForceCheckEquippedMachine();
  TryEquip5SlotBoulder(false);
  Save();
  EventEquippedChange.Raise();
}

// Clears all flags first, the machine's own included, so that one machine ends up equipped. The
// weapons are laid out again only if the cached pointer changes.
void Inventory::SwitchTo(const std::shared_ptr<Machine>& machine) {
  for (const auto& other : machines()) other->Unequip(false);
  machine->Equip(false, false);
  if (std::exchange(_equippedMachine, machine) != machine) UpdateEquippedWeaponsToNewMachine();
}

void Inventory::ForceCheckEquippedMachine() {
  // While CreateFresh is still building the inventory, having no equipped machine is normal and
  // must not force one in.
  if (_isInstantiating || _equippedMachine) return;
  Log::Error("[Inventory] No machine is equipped! Force equipping the matching boulder.");
  if (const auto machine = FindMachine(MACHINE_5SLOT_ID)) SwitchTo(machine);
}

void Inventory::TryEquip5SlotBoulder(bool triggerUpdate) {
  if (!FollowsSlotProgress()) return;
  std::shared_ptr<Machine> machine = FindMachine(MACHINE_5SLOT_ID);
  if (!machine) {
    Log::Info("[Inventory] Adding 5 slot machine");
    auto variable = WeaponController::LoadMachineVariableTemplate(MACHINE_5SLOT_ID);
    if (!variable) return Log::Error("[Inventory] Can't find 5 slot machine");
    machine = AddToInventory(std::make_shared<Machine>(std::move(variable), false));
  }
  if (!Is5SlotMachineDue()) return;
  const bool isChange = machine != _equippedMachine;
  if (isChange) Log::Info("[Inventory] Equipping 5 slot machine");
  SwitchTo(machine);
  if (isChange && triggerUpdate) machine->EventMachineChanged.Raise();
}

std::shared_ptr<Machine> Inventory::FindMachine(std::string_view id) const {
  return FindFirst(machines(), [id](const auto& machine) { return machine->id() == id; });
}

// Moves the weapons over in slot order and closes gaps. From slots 0, 1 and 3 to a machine of four
// slots with slot 1 locked, they land in 0, 2 and 3, and slot 1 gets Cargo. Weapons beyond the
// last open slot stay unequipped.
void Inventory::UpdateEquippedWeaponsToNewMachine() {
  if (!_equippedMachine) return;
  RemoveAllFromInventory(WeaponType::Cargo, false);
  // The first call after a load has no layout to carry over yet. The new machine is already set
  // here, and its slot count sizes the layout.
  if (!hasComputedEquippedWeapons) UpdateWeapons();

  const Weapons carried = Filtered(_equippedWeapons, IsRealWeapon);
  for (const auto& weapon : carried) weapon->UnequipWeapon(false);
  auto next = carried.begin();
  for (int slot = 0; slot < _equippedMachine->variable()->numSlots; ++slot) {
    if (_equippedMachine->GetLockSlot(slot)) {
      AddToInventory(CreateCargoWeapon())->EquipWeapon(slot, false);
    } else if (next != carried.end()) {
      (*next++)->EquipWeapon(slot, false);
    }
  }

  // A weapon may still claim a slot that does not exist, or one that another has.
  const Weapons layout = GetEquippedWeapons();
  for (const auto& weapon : weapons()) {
    if (!Holds(layout, weapon)) weapon->UnequipWeapon(false);
  }
  UpdateWeapons();
}

void Inventory::UnlockNextSlot() {
  // An unlock may add the 5-slot machine, which is then made with that slot open.
  for (const auto& machine : std::vector(machines())) {
    if (machine->GetAdLockSlots().empty()) continue;
    const int slot = machine->GetAdLockSlots().front().slot;
    machine->UnlockSlot(slot);
    // _equippedWeapons describes only the machine in use. While a record is being read no machine
    // is in use yet, so just the lock is opened.
    if (machine != _equippedMachine || slot < 0 || slot >= std::ssize(_equippedWeapons)) continue;
    if (IsOfType(_equippedWeapons[slot], WeaponType::Cargo)) RemoveFromInventory(_equippedWeapons[slot], true);
  }
}

void Inventory::UpdateWeapons() {
  const Weapons old = std::exchange(_equippedWeapons, GetEquippedWeapons());
  // The first layout raises no equip event, having nothing to differ from. The inventory event
  // below is raised each time, and only after the regrouping, so that its listeners find the new
  // cards.
  if (std::exchange(hasComputedEquippedWeapons, true) && old != _equippedWeapons) EventEquippedChange.Raise();
  RegroupCards();
  Save();
  EventInventoryChange.Raise();
}

// Makes new card objects on each call, so a card kept from before is no longer in _slots. After
// the sort, each unbroken run that ShareCard accepts becomes one card.
void Inventory::RegroupCards() {
  Weapons sorted = Filtered(weapons(), IsRealWeapon);
  std::ranges::stable_sort(sorted, ComesFirstInCards);
  _slots.clear();
  for (auto first = sorted.begin(); first != sorted.end();) {
    const auto end = std::find_if(first, sorted.end(), [&](const auto& other) { return !ShareCard(**first, *other); });
    _slots.push_back(std::make_shared<InventorySlot>(Weapons(first, end)));
    first = end;
  }
}

Inventory::Weapons Inventory::GetEquippedWeapons() const {
  Weapons layout(_equippedMachine ? _equippedMachine->variable()->numSlots : 0);
  for (const auto& weapon : weapons()) {
    // If two weapons name the same slot, the later one in weapons() stands. Slots past the end of
    // a smaller machine are left out.
    if (weapon->isEquipped() && weapon->equipSlot() < std::ssize(layout)) layout[weapon->equipSlot()] = weapon;
  }
  return layout;
}

int Inventory::GetFreeWeaponSlot() const {
  // Locked slots hold Cargo rather than null, so they do not count as free.
  return FindIndex(_equippedWeapons, [](const auto& entry) { return !entry; });
}

int Inventory::GetPreferredEquippableSlot() const {
  if (HasFreeEquipSlot()) return GetFreeWeaponSlot();
  LevelController* levels = LevelController::instance();
  // With no slot free, the first real weapon is the one to replace. With the lance in slot 0 and
  // another weapon in slot 1, that is slot 1 up to completed level 2, and slot 0 from level 3 on
  // or without a level controller.
  const bool keepsLance = levels && levels->lastCompletedLevelNumber() <= LAST_LEVEL_KEEPING_LANCE;
  return FindIndex(_equippedWeapons, [keepsLance](const auto& entry) {
    return IsRealWeapon(entry) && !(keepsLance && IsOfType(entry, WeaponType::Lance));
  });
}

int Inventory::GetNumEquippedWeapons() const {
  return static_cast<int>(std::ranges::count_if(_equippedWeapons, IsRealWeapon));
}

int Inventory::GetNumEquippedWeaponsOfType(WeaponType type) const {
  const auto isOfType = [type](const auto& entry) { return IsOfType(entry, type); };
  return static_cast<int>(std::ranges::count_if(_equippedWeapons, isOfType));
}

int Inventory::GetTotalPowerOfEquippedWeapons() const { return Weapon::LevelToPower(GetTotalStarRank()); }

int Inventory::GetTotalStarRank() const {
  int total = 0;
  for (const auto& entry : _equippedWeapons) total = SaturatingAdd(total, entry ? entry->level() : 0);
  return total;
}

std::shared_ptr<Weapon> Inventory::GetStrongestEquippedWeapon(std::span<const WeaponType> ignoreList) const {
  std::shared_ptr<Weapon> strongest;
  for (const auto& entry : _equippedWeapons) {
    if (!entry || Holds(ignoreList, entry->type())) continue;
    // Strictly greater, so among equal levels the lowest slot wins.
    if (!strongest || entry->level() > strongest->level()) strongest = entry;
  }
  return strongest;
}

bool Inventory::IsLastWeaponEquippedOfType(const Weapon& weapon) const {
  // Last means the highest slot: with the type in slots 0 and 3, only the weapon in 3 qualifies.
  // It is matched by address, not by equal values.
  const auto last = std::find_if(_equippedWeapons.rbegin(), _equippedWeapons.rend(),
                                 [&](const auto& entry) { return IsOfType(entry, weapon.type()); });
  return last != _equippedWeapons.rend() && last->get() == &weapon;
}

std::shared_ptr<InventorySlot> Inventory::GetInventorySlot(const Weapon* weapon) const {
  return weapon ? GetInventorySlot(weapon->index(), weapon->level()) : nullptr;
}

std::shared_ptr<InventorySlot> Inventory::GetInventorySlot(int weaponIndex, int starRating) const {
  return FindFirst(_slots, [&](const auto& card) {
    return card->anyWeapon()->index() == weaponIndex && card->anyWeapon()->level() == starRating;
  });
}

std::shared_ptr<InventorySlot> Inventory::GetInventorySlot(WeaponType weaponType) const {
  return FindFirst(_slots, [&](const auto& card) { return card->anyWeapon()->type() == weaponType; });
}

}  // namespace sv
