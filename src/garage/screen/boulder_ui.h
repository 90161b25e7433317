#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "garage/screen/boulder_grid.h"

namespace sv {

class Image;
class Label;
class Machine;
class Weapon;
class WeaponSlotUI;

/// The garage's picture of the equipped machine, with a slot view on each of its spokes.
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
  std::vector<WeaponSlotUI*> weaponSlots() const;
  BoulderGrid* grid() const { return _grid.get(); }

 private:
  Routine UpdateNextFrame();

  Ref<BoulderGrid> _grid;
  Ref<Node> _slotsParent;
  Ref<Image> _machineImage;
  Ref<Label> _underpoweredText;
  Ref<WeaponSlotUI> _slotPrefab;
  std::shared_ptr<Machine> _machine;
  std::vector<Ref<WeaponSlotUI>> _slots;
};

}  // namespace sv
