/*
 * Gives the boulder a weapon when it enters the trigger. Start hides a weapon that was claimed
 * earlier; an entry leads to TryEquipWeapon, which passes the run's flag and the save key before
 * Claim stores the key and Equip finds a slot.
 */
#include "world/objects/weapon_equip_trigger.h"

#include "core/save/save_controller.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "garage/model/inventory.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(WeaponEquipTrigger);

void WeaponEquipTrigger::Describe(Fields& fields) {
  fields("weaponType", weaponType);
  fields("key", key);
  fields("setKeyOnClaim", setKeyOnClaim);
  fields("collider", collider);
  fields("display", display);
  fields("claimFx", claimFx);
}

void WeaponEquipTrigger::Start() {
  if (!collider) collider = node().GetComponent<Collider>();
  if (!collider) {
    Log::Error("{}", MISSING_COLLIDER);
  } else if (!collider->isTrigger()) {
    Log::Error("{}", NOT_A_TRIGGER);
  }
  if (SaveController::GetInt(key, 0) == 1) node().SetActive(false);
}

void WeaponEquipTrigger::OnEntered(Collider& other) {
  if (!_isTriggered && other.node().GetComponent<Boulder>()) TryEquipWeapon();
}

void WeaponEquipTrigger::TryEquipWeapon() {
  // The exchange sets the flag and yields its old value, so the first call passes and later ones
  // stop here, also when the save key then refuses the weapon.
  if (std::exchange(_isTriggered, true)) return;
  if (SaveController::GetInt(key, 0) != 0) return;
  Claim();
  ShowClaimed();
}

void WeaponEquipTrigger::Claim() {
  const std::shared_ptr<WeaponVariable> variable = WeaponController::GetWeapon(weaponType);
  // Looked up before the key is stored, so an unknown kind does not use up the claim.
  if (!variable) return Log::Error("[WeaponEquipTrigger] No weapon of kind {}", WeaponTypeName(weaponType));
  // Claimed before anything can go wrong below, so that a replay never hands it out twice.
  if (setKeyOnClaim && !key.empty()) SaveController::SetInt(key, 1, SaveLocation::LocalAndCloud);
  Equip();
}

// An owned kind merges into the owned weapon, which is then the one to equip.
void WeaponEquipTrigger::Equip() {
  Inventory& inventory = Inventory::activeInventory();
  const std::shared_ptr<Weapon> weapon =
      inventory.AddToInventory(std::make_shared<Weapon>(*WeaponController::GetWeapon(weaponType), 1, true));
  // A merge can return a weapon that already sits on the boulder, which needs no slot.
  if (!weapon || weapon->isEquipped()) return;
  const int slot = inventory.GetPreferredEquippableSlot();
  // Without a slot the new weapon stays in the inventory, unequipped.
  if (slot < 0) return;
  Log::Info("[WeaponEquipTrigger] Equiping Weapon on slot: {}", slot);
  // The list may be shorter than the slot number or hold null there, so both are checked before
  // the old weapon comes off to make room.
  const Inventory::Weapons& equipped = inventory.equippedWeapons();
  // The weapon that it displaces stays owned.
  if (slot < std::ssize(equipped) && equipped[slot] && equipped[slot] != weapon) equipped[slot]->UnequipWeapon(false);
  weapon->EquipWeapon(slot, true);
  inventory.didChangeBoulder = true;
}

void WeaponEquipTrigger::ShowClaimed() {
  if (display) display->SetActive(false);
  if (claimFx) claimFx->SetActive(true);
  SoundManager::PlaySound("weapon_install", true);
}

}  // namespace sv
