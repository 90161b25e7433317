/*
 * Turns one shot into a boost on the scene's boulder, followed by a sound and a particle burst.
 * `Fire` books the shot with the base class, then hands the row's force to the static `Push`,
 * which finds the boulder itself, so another weapon can give the same kick without owning a dash.
 */
#include "weapons/kinds/motors/dash_weapon.h"

#include "core/pool/particle_pool.h"
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {

SV_COMPONENT(DashWeapon);

void DashWeapon::Describe(Fields& fields) {
  BaseWeapon::Describe(fields);
  fields("fireSound", fireSound);
  fields("fireFX", fireFX);
}

Vec2 DashWeapon::PushDirection(bool isGrounded, Vec2 velocity) {
  // Speed does not strengthen the push: on the ground a velocity of (3, 4) becomes (0.6, 0.8), and
  // only `force` sets the size.
  return isGrounded ? Normalized(velocity) : Vec2(1, 0);
}

void DashWeapon::Push(float force) {
  Boulder* boulder = Boulder::Instance();
  if (!boulder) return Log::Warning("[DashWeapon] There is no boulder to push");
  const Vec2 direction = PushDirection(boulder->grounded, boulder->rigid2d().velocity());
  boulder->motor().Boost(direction * force, true);
}

// At rest it pushes nowhere, and the charge is spent all the same.
void DashWeapon::Fire() {
  BaseWeapon::Fire();
  Push(weaponUpgrade().force);
  if (!fireSound.empty()) SoundManager::PlaySound(fireSound, true);
  const Boulder* boulder = Boulder::Instance();
  if (fireFX.empty() || !boulder) return;
  // At rest it shows the kick forward, though nothing moved.
  const Vec2 heading = boulder->rigid2d().velocity();
  ParticlePool::InstantiateParticles(fireFX, boulder->transform().position(),
                                     SqrLength(heading) > 0 ? AngleOf(heading) : 0);
}

}  // namespace sv
