#pragma once

#include <memory>
#include <string>
#include <vector>

#include "garage/model/inventory.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/base_weapon.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/boulder_weapon_slot.h"
#include "world/boulder/boulder_fixture.h"
#include "world/enemies/zombie.h"

namespace sv {

/// Every kind with a behaviour of its own: all but the locked slot's placeholder and the one that has none.
inline std::vector<WeaponType> MountableKinds() {
  std::vector<WeaponType> kinds;
  for (int kind = 0; kind <= static_cast<int>(WeaponType::Mortar); ++kind) {
    const auto type = static_cast<WeaponType>(kind);
    if (type != WeaponType::Cargo && type != WeaponType::CarpetBomb) kinds.push_back(type);
  }
  return kinds;
}

/// The boulder at rest with one weapon in its third slot, whose shots the tests spawn by hand.
class MountedWeaponFixture : public BoulderFixture {
 protected:
  BaseWeapon& Mount(WeaponType type) {
    auto weapon = Inventory::activeInventory().AddToInventory(
        std::make_shared<Weapon>(static_cast<int>(type), 1, Weapon::NO_SLOT, true));
    weapon->EquipWeapon(2, true);
    RunFrames(2);
    return *boulder().weapons().slots().at(2)->baseWeapon();
  }

  /// Spawns a shot of the weapon, as if it had just fired it.
  template <class T>
  T& Launch(const std::string& source, BaseWeapon& weapon, Vec2 at) {
    T& part = Spawn(source, {.position = at}).template RequireComponent<T>();
    part.SetSource(weapon);
    return part;
  }

  Zombie& PlaceZombie(float x) {
    return *Spawn("{from: World/Zombies/Brute}", {.position = Vec2(x, 0.74f)}).GetComponentInChildren<Zombie>();
  }
};

}  // namespace sv
