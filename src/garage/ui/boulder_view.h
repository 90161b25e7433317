#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace sv {

class Image;
class Label;
class Machine;
class Weapon;

/// One weapon slot around the chassis: the weapon's picture, its icon, and the outline that flashes on a drop.
class WeaponSlotUI : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnDestroy() override;

  void UpdateEquippedWeapon();
  void UpdateUI();
  /// Red for a refusal.
  void FlashWeapon(bool flashRed);
  void PulseWeapon();
  /// The garage's pages on the slot that Cargo holds until level progress delivers it.
  void ShowUnlockSoonModal();
  /// A tap on the slot's weapon opens its panel on the Weapons page, where the garage allows upgrades.
  void OpenWeaponInfo();
  /// The weapon's picture, out on the spoke.
  Image* weaponImage() const;

  int index = 0;
  std::shared_ptr<Weapon> currentWeapon;
  bool isNewSlot = false;
  /// The slot holds Cargo, which is delivered by level progress.
  bool isUnlockSoon() const { return _isUnlockSoon; }

 private:
  Ref<Node> _slotUI;
  Ref<Image> _weaponImage, _weaponIconBG, _weaponIcon, _bgImage;
  Ref<Image> _singleGrid, _singleGridX;
  Ref<Node> _newViolator, _unlockSoonParent;
  Tweener _gridFlashing;
  bool _isUnlockSoon = false;
};

/// The garage's picture of the equipped machine, with a slot view on each of its spokes.
// TODO(#7): BoulderGrid's outlines while dragging, BoulderPositioner's placements per tab and panel, the unlock hint of
// a Cargo slot and its ShowUnlockSoonModal.
class BoulderUI : public Component {
 public:
  /// The shown garage's view, or else the main garage's.
  static BoulderUI* Instance();

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateWeaponSlots();
  void SetWeaponSlotsNew(bool isNew);
  std::vector<WeaponSlotUI*> GetWeaponSlotsOfWeapon(const Weapon& weapon) const;
  /// Null for an index outside the machine.
  WeaponSlotUI* GetWeaponSlotByIndex(int index) const;
  /// The slot whose picture lies nearest a screen point, within `radius` design pixels; null for none.
  WeaponSlotUI* GetNearestSlot(Vec2 screenPoint, float radius) const;
  std::vector<WeaponSlotUI*> weaponSlots() const;

 private:
  Routine UpdateNextFrame();

  Ref<Node> _slotsParent;
  Ref<Image> _machineImage;
  Ref<WeaponSlotUI> _slotPrefab;
  std::shared_ptr<Machine> _machine;
  std::vector<Ref<WeaponSlotUI>> _slots;
};

}  // namespace sv
