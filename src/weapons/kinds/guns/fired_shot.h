#pragma once

#include <memory>

#include "world/objects/material_type.h"

namespace sv {

class SubWeapon;
class WeaponVariable;

/// The numbers that a projectile was fired with. It keeps to them in flight, also when its weapon is gone.
struct FiredShot {
  /// Empty when the part has no weapon.
  static FiredShot Of(const SubWeapon& part);

  /// Of one hit to a block of that material: everything while the power ball runs, otherwise the row's damage by
  /// the material.
  float BlockDamage(MaterialType material) const;

  bool isLoaded = false;
  float damage = 0;
  float destructibleDamage = 0;
  int tierNumber = 0;
  std::shared_ptr<WeaponVariable> variable;
};

}  // namespace sv
