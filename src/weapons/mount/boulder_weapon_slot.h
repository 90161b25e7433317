#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace sv {

class BaseWeapon;
class SpriteRenderer;
class Weapon;

/// One weapon slot on the boulder's ring. It holds what was spawned for the weapon equipped there: the behaviour
/// and its decoration turn with the slot, while the free parts go to the boulder's part container.
class BoulderWeaponSlot : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// Brings the slot in line with the active inventory. An unchanged weapon keeps its objects.
  void UpdateEquippedWeapon();
  void SpawnWeapon();
  void UnequipWeapon();

  /// Its place in the ring, and the inventory's equip slot.
  int index = 0;
  std::vector<Ref<Node>> spawnedObjects;
  /// Null for an empty slot.
  std::shared_ptr<Weapon> currentWeapon;
  /// Null for an empty slot, a weapon without behaviour (Cargo) and one whose behaviour is gone.
  BaseWeapon* baseWeapon() const;
  bool hasSetupWeapon = false;

 private:
  Ref<SpriteRenderer> slotMask;
  Ref<SpriteRenderer> slotBG;
  Ref<SpriteRenderer> slotOutline;
  Color DefaultColor() const;

  Ref<BaseWeapon> _baseWeapon;
  Color authoredBGColor = Color::White();
};

}  // namespace sv
