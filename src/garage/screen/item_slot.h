#pragma once

#include <memory>

#include "engine/ui/controls/control.h"

namespace sv {

class GarageScreen;
class Weapon;
class WeaponSlotUI;

/// The drop and tap target of a boulder slot. A drop or a tap anywhere on the boulder goes to the slot nearest the
/// finger: a dropped weapon is equipped there, swapping out what it held, and a tap opens the panel of its weapon.
class ItemSlot : public Control, public ClickHandler, public DragHandler, public DropHandler {
 public:
  void OnCreate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDrop(const PointerEvent& event) override;

  /// What is being dragged; cleared when the drag ends, dropped or not.
  static std::shared_ptr<Weapon>& draggedWeapon();
  /// The usable slot of the shown garage whose centre is nearest a screen point, within `radius` design pixels; null
  /// for none.
  static ItemSlot* FindClosestItemSlot(Vec2 screenPoint, float radius = UNLIMITED);

  /// Reads the weapon from the active inventory at the slot's index, whatever it is given.
  void SetWeapon(const std::shared_ptr<Weapon>& weapon);
  /// Equips it here, swapping out what is there; refused for Cargo (the slot flashes red) and when the garage allows
  /// no swap. Gives whether it was equipped.
  bool Drop(const std::shared_ptr<Weapon>& weapon);
  /// Opens the panel of the weapon here, on the Weapons page, where the garage allows upgrades.
  void Tap();

  WeaponSlotUI* weaponSlotUI() const { return _weaponSlotUI.get(); }
  const std::shared_ptr<Weapon>& currentWeapon() const { return _currentWeapon; }

 private:
  bool DisableWeaponOnSlot(bool isSwap);

  Ref<WeaponSlotUI> _weaponSlotUI;
  Ref<GarageScreen> _garage;
  std::shared_ptr<Weapon> _currentWeapon;
};

}  // namespace sv
