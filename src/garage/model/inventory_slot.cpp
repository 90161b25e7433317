/*
 * Answers what the garage shows about a group of like weapons: how many are equipped, which one is
 * spare, and the texts of the card. The first weapon stands for the whole group in comparisons and
 * texts, so the group must be uniform and not empty. Equipped and trial states are looked up
 * afresh on each call, whereas the new mark is cached and needs a refresh when a weapon changes
 * elsewhere.
 */
#include "garage/model/inventory_slot.h"

#include "engine/prelude.h"
#include "engine/text/rich_text.h"
#include "engine/text/unicode.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"

namespace sv {
namespace {

// Shared by both text getters: logs the missing template and gives the text to show instead.
std::string ReportMissingTemplate() {
  Log::Error("Weapon variable is null!");
  return "No weapon";
}

}  // namespace

InventorySlot::InventorySlot(std::vector<std::shared_ptr<Weapon>> weapons) : _weapons(std::move(weapons)) {
  // Without this the card would start as not new, whatever its weapons say.
  UpdateNewStatus();
}

int InventorySlot::equippedNum() const {
  return static_cast<int>(std::ranges::count_if(_weapons, &Weapon::isEquipped));
}

bool InventorySlot::isAnyTrial() const { return std::ranges::any_of(_weapons, &Weapon::isTrial); }

const std::shared_ptr<Weapon>& InventorySlot::anyTrial() const {
  const auto trial = std::ranges::find_if(_weapons, &Weapon::isTrial);
  if (trial == _weapons.end()) throw std::logic_error("this card holds no trial weapon");
  return *trial;
}

std::shared_ptr<Weapon> InventorySlot::GetUnequippedWeapon() const {
  const auto spare = std::ranges::find_if_not(_weapons, &Weapon::isEquipped);
  return spare == _weapons.end() ? nullptr : *spare;
}

bool InventorySlot::IsSameWeapon(const Weapon& weapon) const { return anyWeapon()->IsSameWeapon(weapon); }

std::string InventorySlot::GetWeaponInfoTitle() const {
  const auto& variable = anyWeapon()->weaponVariable();
  if (!variable) return ReportMissingTemplate();
  const std::string name = RichText::MapCharacters(variable->itemName(), ToUpperCharacter);
  // Three alike read "NAME (x3)"; a single weapon gets no count.
  return totalNum() > 1 ? fmt::format("{} (x{})", name, totalNum()) : name;
}

std::string InventorySlot::GetWeaponInfoDescription() const {
  const auto& variable = anyWeapon()->weaponVariable();
  return variable ? variable->itemDescription() : ReportMissingTemplate();
}

void InventorySlot::UpdateNewStatus() { _isNew = std::ranges::any_of(_weapons, &Weapon::isNew); }

void InventorySlot::SetAsNotNew() {
  for (const auto& weapon : _weapons) weapon->SetAsNotNew();
  // All weapons were just cleared, so the cached mark can be set without another scan.
  _isNew = false;
}

void InventorySlot::UpgradeAll() {
  // The upgrade rebuilds the cards, which may be the end of this one.
  const std::shared_ptr<Weapon> weapon = anyWeapon();
  // The copied pointer keeps the weapon alive through the call, which the reference from
  // `anyWeapon` would not. Touch no member of the card after it.
  weapon->Upgrade();
}

}  // namespace sv
