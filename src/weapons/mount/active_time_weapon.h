#pragma once

#include "weapons/mount/base_weapon.h"

namespace sv {

/// A weapon that works for the row's `duration` after it fires. Its countdown waits until then, so a shot comes
/// back `duration` + `cooldown` seconds later.
class ActiveTimeWeapon : public BaseWeapon {
 public:
  void Update() override;
  bool canCooldown() const override { return _activeTimeLeft <= 0; }
  void Fire() override;

  bool isWeaponActive() const { return _activeTimeLeft > 0; }

  virtual void OnWeaponActivate() {}
  /// Once, on the first frame after the active time.
  virtual void OnWeaponDeactivate() {}

 private:
  /// Negative before the first shot and once it has worn off.
  float _activeTimeLeft = -1;
};

}  // namespace sv
