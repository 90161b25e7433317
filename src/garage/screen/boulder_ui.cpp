/*
 * Keeps the picture of the equipped machine and its slot views in step with the active inventory.
 * Being enabled subscribes it to inventory changes and asks for a refresh a frame later; each
 * refresh rebuilds the slots only when the machine is another one, then updates the weapon in each
 * slot and the drag outlines. The lookups work on the same slot list and skip views that are gone.
 */
#include "garage/screen/boulder_ui.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "garage/model/inventory.h"
#include "garage/model/machine.h"
#include "garage/model/machine_variable.h"
#include "garage/screen/boulder_grid.h"
#include "garage/screen/garage_screen.h"
#include "garage/screen/weapon_slot_ui.h"
#include "weapons/model/weapon.h"

namespace sv {

SV_COMPONENT(BoulderUI);

BoulderUI* BoulderUI::Instance() {
  GarageScreen* garage = GarageScreen::Current();
  // The view is looked up afresh on each call, and found even while it is switched off.
  return garage ? garage->node().GetComponentInChildren<BoulderUI>(Include::Inactive) : nullptr;
}

void BoulderUI::Describe(Fields& fields) {
  fields("grid", _grid);
  fields("underpoweredText", _underpoweredText);
  fields("slotsParent", _slotsParent);
  fields("machineImage", _machineImage);
  fields("slotPrefab", _slotPrefab);
}

void BoulderUI::OnEnable() {
  // Dropping the subscription first keeps it single if this inventory is already being listened
  // to.
  Inventory::activeInventory().EventInventoryChange.Unsubscribe(this);
  Inventory::activeInventory().EventInventoryChange.Subscribe(this, &BoulderUI::UpdateWeaponSlots);
  StartRoutine(UpdateNextFrame());
}

void BoulderUI::OnDisable() {
  // The active inventory may have changed since OnEnable, so the subscription is removed from each
  // inventory and not just from the present one.
  for (Inventory* inventory : Inventory::GetInventories()) {
    if (inventory) inventory->EventInventoryChange.Unsubscribe(this);
  }
}

Routine BoulderUI::UpdateNextFrame() {
  co_await NextFrame();
  UpdateWeaponSlots();
}

void BoulderUI::UpdateWeaponSlots() {
  Inventory& inventory = Inventory::activeInventory();
  // The check may equip a machine, which is why the machine is read after it. If there is still
  // none, the picture and slots of the last machine stay.
  if (!inventory.equippedMachine()) inventory.ForceCheckEquippedMachine();
  const std::shared_ptr<Machine>& machine = inventory.equippedMachine();
  // Machines are compared by pointer, so a change of weapons alone skips the rebuild. A machine
  // without a template is not remembered, and a later refresh tries it again.
  if (machine && machine != _machine && machine->variable()) {
    _machine = machine;
    if (_machineImage) _machineImage->SetSprite(machine->variable()->chassis);
    const int count = std::max(machine->variable()->numSlots, 0);
    // Existing views are reused. Going from 5 slots to 3 destroys the last two, and going from 3
    // to 5 adds two.
    while (static_cast<int>(_slots.size()) > count) {
      if (WeaponSlotUI* slot = _slots.back().get()) Destroy(slot->node());
      _slots.pop_back();
    }
    // The prefab and the parent are part of the loop condition because, without either, the list
    // could never reach the count.
    while (static_cast<int>(_slots.size()) < count && _slotPrefab && _slotsParent) {
      WeaponSlotUI& created = Instantiate(*_slotPrefab, {.parent = _slotsParent.get()});
      created.node().SetActive(true);
      _slots.push_back(&created);
    }
    // Numbers and angles are set again for the kept views too, since the angle depends on the
    // total: slot 1 sits at 120 degrees among three and at 90 among four.
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
      WeaponSlotUI* slot = _slots[i].get();
      if (!slot) continue;
      slot->index = i;
      slot->node().transform().SetLocalRotation(360.f / static_cast<float>(_slots.size()) * static_cast<float>(i));
    }
  }
  // This comes after the rebuild, so each view already has its index when it looks up its weapon.
  for (const Ref<WeaponSlotUI>& slot : _slots) {
    if (slot) slot->UpdateEquippedWeapon();
  }
  if (_underpoweredText) _underpoweredText->node().SetActive(false);
  if (BoulderGrid* grid = _grid.get()) grid->UpdateGrid();
}

void BoulderUI::SetWeaponSlotsNew(bool isNew) {
  for (const Ref<WeaponSlotUI>& slot : _slots) {
    if (slot) slot->isNewSlot = isNew;
  }
}

// The result can hold several views, and is empty when no slot carries the weapon.
std::vector<WeaponSlotUI*> BoulderUI::GetWeaponSlotsOfWeapon(const Weapon& weapon) const {
  std::vector<WeaponSlotUI*> found;
  for (const Ref<WeaponSlotUI>& slot : _slots) {
    if (slot && slot->currentWeapon && slot->currentWeapon->IsSameWeapon(weapon)) found.push_back(slot.get());
  }
  return found;
}

WeaponSlotUI* BoulderUI::GetWeaponSlotByIndex(int index) const {
  for (const Ref<WeaponSlotUI>& slot : _slots) {
    if (slot && slot->index == index) return slot.get();
  }
  return nullptr;
}

std::vector<WeaponSlotUI*> BoulderUI::weaponSlots() const {
  std::vector<WeaponSlotUI*> slots;
  for (const Ref<WeaponSlotUI>& slot : _slots) {
    if (slot) slots.push_back(slot.get());
  }
  return slots;
}

}  // namespace sv
