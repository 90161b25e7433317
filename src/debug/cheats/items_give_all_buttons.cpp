/*
 * Two buttons that fill the player's collection from the game's own templates. Weapons and
 * machines are built from theirs and go to the active inventory, while cosmetics go through the
 * scene's loader. The cosmetic part is a static method, so that other cheats can run it without a
 * tap.
 */
#include "debug/cheats/items_give_all_buttons.h"

#include <algorithm>

#include "economy/cosmetics/cosmetic_list.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "engine/prelude.h"
#include "garage/model/inventory.h"
#include "garage/model/machine.h"
#include "garage/model/machine_variable.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

SV_COMPONENT(GiveAllWeaponsButton);
SV_COMPONENT(GiveAllCosmeticsButton);

namespace {

bool IsUsable(WeaponType type) { return type != WeaponType::Cargo && type != WeaponType::CarpetBomb; }

// Compares ids, because an owned machine and the template it was made from are different objects.
bool OwnsMachine(const Inventory& inventory, const std::string& id) {
  return std::ranges::any_of(inventory.machines(), [&](const auto& machine) { return machine->id() == id; });
}

}  // namespace

void GiveAllWeaponsButton::OnClick() {
  BaseButton::OnClick();
  Inventory& inventory = Inventory::activeInventory();
  for (const auto& variable : WeaponController::weapons()) {
    if (variable && IsUsable(variable->weaponType))
      inventory.AddToInventory(std::make_shared<Weapon>(*variable, 1, true));
  }
  for (const auto& variable : WeaponController::LoadAllMachineVariableTemplates()) {
    // Machines are checked for ownership first, unlike weapons: a second tap adds another copy of
    // the weapons, but no machine that the first tap gave.
    if (variable && !OwnsMachine(inventory, variable->id())) {
      inventory.AddToInventory(std::make_shared<Machine>(variable, true));
    }
  }
}

void GiveAllCosmeticsButton::OnClick() {
  BaseButton::OnClick();
  GiveAll();
}

void GiveAllCosmeticsButton::GiveAll() {
  const Ref<CosmeticLoader> loader = CosmeticLoader::instance();
  if (!loader) return Log::Warning("[GiveAllCosmeticsButton] No cosmetics in this scene.");
  for (CosmeticList* list : loader->lists()) {
    // A list that is not set is skipped, so that the items of the other are still given.
    if (!list) continue;
    for (CosmeticItem* item : list->GetItems()) loader->AddCosmetic(*item);
  }
}

}  // namespace sv
