#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "weapons/model/weapon_type.h"

namespace sv {

class BaseWeapon;
class BoulderWeaponSlot;
class SpriteRenderer;
class SubWeapon;
class Weapon;

/// The weapon mounts of the boulder: one slot for each slot of the equipped machine, in a circle, each with the
/// objects of the weapon equipped there. During a run it follows the equipped weapons as they change.
class BoulderWeaponController : public Component {
 public:
  /// Before the run's controls, which read its slots.
  static constexpr int ORDER = -10;

  void Describe(Fields& fields) override;
  void Start() override;

  /// In index order.
  std::vector<BoulderWeaponSlot*> slots() const;
  /// Shows the machine's chassis and makes as many slots as it has.
  void UpdateBoulder();
  void UpdateWeapons();
  /// Only while a run is under way.
  void OnEquipChange();
  /// The first slot holding that kind, whose behaviour is that weapon's; null when none does.
  BoulderWeaponSlot* GetWeapon(WeaponType type) const;
  /// Full charges and no countdown for every mounted behaviour, as after a continue.
  void CooldownAllWeapons() const;
  /// The first part of that type among the free parts; null when there is none.
  template <class T>
  T* GetSubWeapon() const {
    return subWeaponsParent ? subWeaponsParent->GetComponentInChildren<T>(Include::Inactive) : nullptr;
  }
  Node& subWeaponsContainer() const { return *subWeaponsParent; }

 private:
  Ref<Node> slotsParent;
  Ref<Node> subWeaponsParent;
  Ref<SpriteRenderer> machineSprite;
  Ref<Node> slotPrefab;
  std::vector<Ref<BoulderWeaponSlot>> _slots;
};

}  // namespace sv
