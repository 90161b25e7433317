/*
 * Mounts the weapon that the inventory holds at this slot's index. UpdateEquippedWeapon compares
 * it with the current one and, on a change, clears the old objects before it spawns the new.
 * SpawnWeapon sorts the spawned objects into the behaviour, free parts and decoration, then links
 * them. Whatever was spawned is listed in spawnedObjects, which is what UnequipWeapon destroys.
 */
#include "weapons/mount/boulder_weapon_slot.h"

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "garage/model/inventory.h"
#include "garage/model/machine.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/base_weapon.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/sub_weapon.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {}  // namespace

SV_COMPONENT(BoulderWeaponSlot);

void BoulderWeaponSlot::Describe(Fields& fields) {
  fields("slotMask", slotMask);
  fields("slotBG", slotBG);
  fields("slotOutline", slotOutline);
}

BaseWeapon* BoulderWeaponSlot::baseWeapon() const { return _baseWeapon.get(); }

// Read at creation, before a weapon's background colour can take its place.
void BoulderWeaponSlot::OnCreate() { authoredBGColor = slotBG->color(); }

// A scene without the weapon controller, such as a test course, keeps the slot's own colour.
Color BoulderWeaponSlot::DefaultColor() const {
  const WeaponController* controller = WeaponController::instance();
  return controller ? controller->defaultBGColor : authoredBGColor;
}

void BoulderWeaponSlot::UpdateEquippedWeapon() {
  const Inventory& inventory = Inventory::activeInventory();
  if (const std::shared_ptr<Machine>& machine = inventory.equippedMachine()) {
    slotMask->SetSprite(machine->variable()->slotMask);
    slotOutline->SetSprite(machine->variable()->slotOutline);
  }
  const auto& equipped = inventory.equippedWeapons();
  // A machine may have more slots than the inventory has entries; the slots beyond its end count
  // as empty.
  std::shared_ptr<Weapon> weapon = index < std::ssize(equipped) ? equipped[index] : nullptr;

  // This compares the weapon objects, not their types, so a second weapon of the same kind is
  // mounted afresh. The flag sends the first call down the full path even when both are null.
  if (hasSetupWeapon && weapon == currentWeapon) {
    slotBG->SetColor(DefaultColor());
  } else {
    UnequipWeapon();
    currentWeapon = std::move(weapon);
    if (currentWeapon) SpawnWeapon();
    slotBG->SetColor(currentWeapon ? currentWeapon->weaponVariable()->bgColor : DefaultColor());
  }
  hasSetupWeapon = true;
}

void BoulderWeaponSlot::SpawnWeapon() {
  _baseWeapon = nullptr;
  auto* controller = node().GetComponentInParent<BoulderWeaponController>();
  std::vector<SubWeapon*> freeParts;
  for (const Node* source : currentWeapon->weaponVariable()->GetWeaponPrefabs()) {
    if (!source) {
      Log::Warning("[BoulderWeaponSlot] A template of {} is missing", currentWeapon->weaponVariable()->assetName());
      continue;
    }
    // It takes the slot's place and turn, with its own offset from them.
    Node& spawned = Instantiate(*source, {.parent = &node()});
    auto* behaviour = spawned.GetComponentInChildren<BaseWeapon>(Include::Inactive);
    auto* part = spawned.GetComponentInChildren<SubWeapon>(Include::Inactive);
    // An object with both a behaviour and a part counts as the behaviour and stays under the slot.
    if (behaviour) {
      _baseWeapon = behaviour;
    } else if (part && controller) {
      spawned.SetParent(&controller->subWeaponsContainer());
      // Set after the move to the new parent, this gives the part its template's own turn without
      // the slot's: from a slot at 90 degrees, a template at 0 still ends at 0.
      spawned.transform().SetRotation(source->transform().localRotation());
      freeParts.push_back(part);
    }
    spawnedObjects.emplace_back(spawned);
  }
  // A weapon of decoration alone ends here; its objects are already listed and will be removed
  // with it.
  if (!_baseWeapon) return;
  _baseWeapon->SetWeapon(currentWeapon);
  // Parts are linked after the loop because the behaviour may come later in the template list than
  // they do, and after SetWeapon so that their source can already read its upgrade row.
  for (SubWeapon* part : freeParts) part->SetSource(*_baseWeapon);
}

void BoulderWeaponSlot::UnequipWeapon() {
  // The list is needed because free parts no longer hang under the slot. Some may have been
  // destroyed already.
  for (const Ref<Node>& spawned : spawnedObjects) {
    if (spawned) Destroy(*spawned);
  }
  spawnedObjects.clear();
  _baseWeapon = nullptr;
}

}  // namespace sv
