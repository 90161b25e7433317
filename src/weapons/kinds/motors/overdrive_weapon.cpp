/*
 * Keeps a temporary multiplier on the boulder motor's torque between activation and deactivation.
 * `_motor` doubles as the mark that the multiplier is on: activation sets it along with
 * `_appliedFactor`, and `Restore` divides by that factor and clears both.
 */
#include "weapons/kinds/motors/overdrive_weapon.h"

#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/motors/dash_weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {

SV_COMPONENT(OverdriveWeapon);

void OverdriveWeapon::Describe(Fields& fields) {
  ActiveTimeWeapon::Describe(fields);
  fields("activeFX", activeFX);
  fields("fireSound", fireSound);
}

void OverdriveWeapon::OnWeaponActivate() {
  ActiveTimeWeapon::OnWeaponActivate();
  Boulder* boulder = Boulder::Instance();
  if (!boulder) return Log::Warning("[OverdriveWeapon] There is no boulder to drive");
  BoulderMotor& motor = boulder->motor();
  motor.SetThrottleMax();
  // Tapped again while it runs, the time starts over but the torque is raised once.
  if (!_motor) {
    _motor = motor;
    const float speed = weaponUpgrade().speed;
    // A row without a positive speed counts as 1, which also keeps `Restore` from dividing by
    // zero.
    _appliedFactor = speed > 0 ? speed : 1;
    motor.torqueIntensityMultiplier *= _appliedFactor;
  }
  DashWeapon::Push(weaponUpgrade().force);
  if (activeFX) activeFX->Play();
  if (!fireSound.empty()) SoundManager::PlaySound(fireSound, true);
}

void OverdriveWeapon::OnWeaponDeactivate() {
  ActiveTimeWeapon::OnWeaponDeactivate();
  Restore();
}

// Unequipped in the middle of it, the motor must not stay raised.
void OverdriveWeapon::OnDestroy() { Restore(); }

void OverdriveWeapon::Restore() {
  if (activeFX) activeFX->Stop();
  // With a factor of 1.5, a multiplier of 2 goes up to 3 and back to 2. Clearing `_motor`
  // afterwards makes a second call, such as destruction after deactivation, leave the torque
  // alone.
  if (_motor) _motor->torqueIntensityMultiplier /= _appliedFactor;
  _motor = nullptr;
  _appliedFactor = 1;
}

}  // namespace sv
