/*
 * Asks the active inventory which equipped weapons are underpowered and, if there are some, shows
 * an icon for each and opens the popup. Continue and Cancel record the choice, pass it to the
 * stored callback and then close.
 */
#include "garage/screen/popups/underpowered_popup.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "garage/model/inventory.h"
#include "weapons/model/weapon.h"

namespace sv {

SV_COMPONENT(UnderpoweredPopup);

void UnderpoweredPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("weaponListContainer", _weaponListContainer);
  fields("weaponTemplate", _weaponTemplate);
  fields.Action("Continue", [this] { Continue(); });
  fields.Action("Cancel", [this] { Cancel(); });
}

void UnderpoweredPopup::Show(std::function<void(bool)> onClose) {
  const Inventory::Weapons weapons = Inventory::activeInventory().GetUnderpoweredEquippedWeapons();
  // This early answer leaves the stored callback and the old icons untouched.
  if (weapons.empty()) {
    if (onClose) onClose(true);
    return;
  }
  _onCloseStatus = std::move(onClose);
  _didContinue = false;
  // Entries cloned for an earlier opening go first, or they would stand beside the new ones.
  for (const Ref<Node>& icon : std::exchange(_weaponIcons, {})) {
    if (icon) Destroy(*icon);
  }
  if (_weaponTemplate && _weaponListContainer) {
    for (const auto& weapon : weapons) {
      Node& entry = Instantiate(*_weaponTemplate, {.parent = _weaponListContainer.get()});
      if (Node* picture = entry.Find("WeaponIcon"); picture && picture->GetComponent<Image>()) {
        picture->GetComponent<Image>()->SetSprite(weapon->GetInventoryIcon());
      }
      entry.SetActive(true);
      _weaponIcons.push_back(&entry);
    }
  }
  OpenPopup();
}

void UnderpoweredPopup::Continue() {
  // Set before closing, because _disableBlockerOnHide() reads it to decide whether input stays
  // blocked.
  _didContinue = true;
  if (_onCloseStatus) _onCloseStatus(true);
  ClosePopup();
}

void UnderpoweredPopup::Cancel() {
  _didContinue = false;
  if (_onCloseStatus) _onCloseStatus(false);
  ClosePopup();
}

}  // namespace sv
