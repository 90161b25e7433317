/*
 * Three buttons that work on the weapons of the active inventory: one removes a Cargo, one resets
 * the levels, and one takes a weapon off the machine. The inventory or the weapon itself carries
 * out the change.
 */
#include "debug/cheats/items_weapon_buttons.h"

#include <algorithm>

#include "engine/prelude.h"
#include "garage/model/inventory.h"
#include "weapons/model/weapon.h"

namespace sv {

SV_COMPONENT(RemoveCargoSlotButton);
SV_COMPONENT(ResetWeaponLevel);
SV_COMPONENT(UnequipWeaponButton);

void RemoveCargoSlotButton::OnClick() {
  BaseButton::OnClick();
  Inventory& inventory = Inventory::activeInventory();
  const auto& weapons = inventory.weapons();
  const auto cargo =
      std::ranges::find_if(weapons, [](const auto& weapon) { return weapon->type() == WeaponType::Cargo; });
  // Without one, the inventory says so and keeps what it has.
  inventory.RemoveFromInventory(cargo == weapons.end() ? nullptr : *cargo, true);
}

void ResetWeaponLevel::OnClick() {
  BaseButton::OnClick();
  Inventory::activeInventory().ResetAllWeaponLevel();
}

void UnequipWeaponButton::OnClick() {
  BaseButton::OnClick();
  // Walks a copy of the equipped weapons, so that unequipping one cannot disturb the list being
  // looped over.
  for (const auto& weapon : Inventory::Weapons(Inventory::activeInventory().equippedWeapons())) {
    if (!weapon || weapon->type() == WeaponType::Cargo) continue;
    // Returning right after this keeps it to one weapon a tap; the log below is reached when the
    // loop found none to take off.
    weapon->UnequipWeapon(true);
    return;
  }
  Log::Info("[UnequipWeaponButton] No weapon but Cargo is equipped.");
}

}  // namespace sv
