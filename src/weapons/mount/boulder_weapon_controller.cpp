/*
 * Builds the ring of slots from the equipped machine and has each slot mount its weapon. Start
 * makes the slots first, then fills them, and during a run listens to the inventory for later
 * changes. Those changes refresh the weapons alone; the number of slots is settled by
 * UpdateBoulder. Lookups go through slots(), which leaves out entries whose slot is gone.
 */
#include "weapons/mount/boulder_weapon_controller.h"

#include "core/controllers/state_controller.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "garage/model/inventory.h"
#include "garage/model/machine.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/base_weapon.h"
#include "weapons/mount/boulder_weapon_slot.h"

namespace sv {

SV_COMPONENT(BoulderWeaponController);

void BoulderWeaponController::Describe(Fields& fields) {
  fields("slotsParent", slotsParent);
  fields("subWeaponsParent", subWeaponsParent);
  fields("machineSprite", machineSprite);
  fields("slotPrefab", slotPrefab);
}

void BoulderWeaponController::Start() {
  Log::Info("[BoulderWeaponController] Start()");
  // Slots need to exist and know their index before the weapons are updated, because each one uses
  // its index to find its weapon in the inventory.
  UpdateBoulder();
  UpdateWeapons();
  // The subscription ends with this component.
  if (StateController::IsGameRunning()) {
    Inventory::activeInventory().EventEquippedChange.Subscribe(this, &BoulderWeaponController::OnEquipChange);
  }
}

std::vector<BoulderWeaponSlot*> BoulderWeaponController::slots() const {
  std::vector<BoulderWeaponSlot*> list;
  for (const Ref<BoulderWeaponSlot>& slot : _slots) {
    if (slot) list.push_back(slot.get());
  }
  return list;
}

void BoulderWeaponController::UpdateBoulder() {
  const std::shared_ptr<Machine>& machine = Inventory::activeInventory().equippedMachine();
  if (!machine) return Log::Error("[BoulderWeaponController] No machine is equipped, so the boulder has no slots");
  machineSprite->SetSprite(machine->variable()->chassis);

  const int count = std::max(0, machine->variable()->numSlots);
  // With the count unchanged, the slots and the weapon objects mounted in them are left as they
  // are.
  if (std::ssize(_slots) == count) return;
  while (std::ssize(_slots) > count) {
    // The entry may already be empty, but it is taken off the list either way.
    if (_slots.back()) Destroy(_slots.back()->node());
    _slots.pop_back();
  }
  while (std::ssize(_slots) < count) {
    _slots.emplace_back(Instantiate(*slotPrefab, {.parent = slotsParent.get()}).RequireComponent<BoulderWeaponSlot>());
  }
  // After a change of count every slot is placed anew, the kept ones too: 4 slots stand at 0, 90,
  // 180 and 270 degrees, 3 at 0, 120 and 240.
  for (int i = 0; i < count; ++i) {
    _slots[i]->index = i;
    _slots[i]->transform().SetLocalRotation(static_cast<float>(i) * 360.0f / static_cast<float>(count));
  }
}

void BoulderWeaponController::UpdateWeapons() {
  for (BoulderWeaponSlot* slot : slots()) slot->UpdateEquippedWeapon();
}

void BoulderWeaponController::OnEquipChange() {
  if (StateController::IsGameRunning()) UpdateWeapons();
}

BoulderWeaponSlot* BoulderWeaponController::GetWeapon(WeaponType type) const {
  for (BoulderWeaponSlot* slot : slots()) {
    // An empty slot has no weapon to ask for its type.
    if (slot->currentWeapon && slot->currentWeapon->type() == type) return slot;
  }
  return nullptr;
}

void BoulderWeaponController::CooldownAllWeapons() const {
  for (const BoulderWeaponSlot* slot : slots()) {
    if (BaseWeapon* weapon = slot->baseWeapon()) weapon->ForceResetCooldown();
  }
}

}  // namespace sv
