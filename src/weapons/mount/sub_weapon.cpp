#include "weapons/mount/sub_weapon.h"

#include <utility>

#include "weapons/model/weapon.h"
#include "weapons/mount/base_weapon.h"

namespace sv {

BaseWeapon* SubWeapon::source() const { return _source.get(); }

void SubWeapon::SetSource(BaseWeapon& source) {
  // A destroyed source reads as none, yet the part keeps to the weapon it was made for.
  if (std::exchange(hasSource, true)) return;
  _source = source;
  OnSetBaseWeapon();
}

const std::shared_ptr<Weapon>& SubWeapon::weapon() const {
  if (!_source) throw std::logic_error("a weapon part has no weapon");
  return _source->weapon();
}

const WeaponUpgradeLevel& SubWeapon::weaponUpgrade() const { return weapon()->currentUpgradeLevel(); }

}  // namespace sv
