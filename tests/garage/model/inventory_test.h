#pragma once

#include "core/json.h"
#include "garage/model/inventory.h"
#include "garage/model/machine.h"
#include "support/game_test.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

/// A test of what the player owns, in the real gameplay scene.
class InventoryTest : public GameTest {
 protected:
  using enum WeaponType;

  static Inventory& inventory() { return Inventory::activeInventory(); }

  static std::shared_ptr<Weapon> Make(WeaponType type, int level, int tier = Weapon::TIER_FROM_LEVEL) {
    return std::make_shared<Weapon>(static_cast<int>(type), level, Weapon::NO_SLOT, tier, true);
  }

  static std::shared_ptr<Weapon> Give(WeaponType type, int level = 1, int slot = Weapon::NO_SLOT) {
    const auto weapon = inventory().AddToInventory(Make(type, level));
    if (slot != Weapon::NO_SLOT) weapon->EquipWeapon(slot, true);
    return weapon;
  }

  /// The slots of the machine in use: "Cargo Cargo Lance -".
  static std::string Layout(const Inventory& of = inventory()) {
    std::string names;
    for (const auto& weapon : of.equippedWeapons()) {
      names += (names.empty() ? "" : " ") + (weapon ? WeaponTypeName(weapon->type()) : "-");
    }
    return names;
  }

  /// One list of the saved main record.
  static std::string Saved(const char* list) { return Dump(ParseJson(Prefs::GetString("INVENTORY"))->at(list)); }
};

}  // namespace sv
