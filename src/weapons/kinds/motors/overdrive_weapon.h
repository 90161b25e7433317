#pragma once

#include <string>

#include "weapons/mount/active_time_weapon.h"

namespace sv {

class BoulderMotor;
class ParticleSystem;

/// A tap on its ability button opens the throttle wide, raises the motor's torque by the row's `speed` for its
/// `duration`, and gives the dash's push. Another tap while it runs pushes again and starts the time over, but
/// raises nothing further. Its end, or the weapon's, takes off exactly what it put on.
class OverdriveWeapon : public ActiveTimeWeapon {
 public:
  void Describe(Fields& fields) override;
  void OnDestroy() override;
  void OnWeaponActivate() override;
  void OnWeaponDeactivate() override;

  /// What it has multiplied the motor's torque by; 1 while it is off.
  float appliedFactor() const { return _appliedFactor; }

 private:
  void Restore();

  /// Runs while it is on; optional.
  Ref<ParticleSystem> activeFX;
  std::string fireSound = "overdrive";
  Ref<BoulderMotor> _motor;
  float _appliedFactor = 1;
};

}  // namespace sv
