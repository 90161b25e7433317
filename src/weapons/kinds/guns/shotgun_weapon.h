#pragma once

#include "weapons/mount/base_weapon.h"

namespace sv {

/// Fires a blast down the hill at each release of the throttle, through the cone on the boulder's parts. Each time it
/// is loaded again, a spent shell flies out.
class ShotgunWeapon : public BaseWeapon {
 public:
  void Describe(Fields& fields) override;
  /// Watches the throttle, in any game state, and ejects the shell once the countdown is over.
  void FixedUpdate() override;
  /// Refused while the countdown runs.
  void Fire() override;

  /// The throttle of the previous step.
  bool lastPush = false;
  /// The shell of the current load is out.
  bool reloaded = false;

 private:
  Ref<Node> shell;
};

}  // namespace sv
