#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace sv {

class BaseWeapon;
class Weapon;
struct WeaponUpgradeLevel;

/// A part that a weapon spawns (a projectile, a blade, a beam, a ring). It reads its numbers through the weapon that
/// owns it.
class SubWeapon : public Component {
 public:
  BaseWeapon* source() const;
  /// Only the first source counts; later ones are ignored.
  void SetSource(BaseWeapon& source);

  const std::shared_ptr<Weapon>& weapon() const;
  const WeaponUpgradeLevel& weaponUpgrade() const;

  /// Once, when the source is set.
  virtual void OnSetBaseWeapon() {}

 private:
  Ref<BaseWeapon> _source;
  bool hasSource = false;
};

}  // namespace sv
