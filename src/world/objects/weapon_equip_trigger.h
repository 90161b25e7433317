#pragma once

#include <string>

#include "engine/scene/component.h"
#include "weapons/model/weapon_type.h"

namespace sv {

class Collider;

/// A weapon floating over the hill. The boulder that rolls through it gets a level-1 weapon of its kind and has it
/// equipped at once: in a free slot, or in place of a weapon that stays owned. Once claimed, its save key holds 1 and
/// it stays away from later runs.
class WeaponEquipTrigger : public Component {
 public:
  static constexpr std::string_view MISSING_COLLIDER = "[WeaponEquipTrigger] Missing collider.";
  static constexpr std::string_view NOT_A_TRIGGER = "[WeaponEquipTrigger] Collider is not a trigger!";

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEntered(Collider& other) override;

  /// Once a run. Grants nothing when the key already holds anything but 0; also what the level skip calls.
  void TryEquipWeapon();
  bool isTriggered() const { return _isTriggered; }

  WeaponType weaponType = WeaponType::Lance;
  /// Holds 1 once the weapon has been claimed.
  std::string key;
  /// A claim stores 1 under `key`.
  bool setKeyOnClaim = true;
  Ref<Collider> collider;
  /// What shows the weapon; it bursts when the weapon is taken. Optional.
  Ref<Node> display;
  Ref<Node> claimFx;

 private:
  void Claim();
  void Equip();
  void ShowClaimed();

  bool _isTriggered = false;
};

}  // namespace sv
