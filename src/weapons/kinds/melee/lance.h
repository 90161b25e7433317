#pragma once

#include "weapons/mount/base_weapon.h"

namespace sv {

class LanceController;

/// A long spike worked by the throttle: pressing it draws the lance in, letting go thrusts it out. It spends no
/// charge and starts no countdown; its ability button thrusts it out too.
class Lance : public BaseWeapon {
 public:
  void FixedUpdate() override;
  void OnGameStart() override;
  void Fire() override;
  void ForceCooldown() override;

  LanceController* lance() const;

  /// The throttle of the previous step.
  bool lastPush = false;
  /// Out since the last release of the throttle.
  bool active = false;

 private:
  Ref<LanceController> _lance;
};

}  // namespace sv
