/*
 * Spawns a ring as a child of the boulder for a shot and starts it with this weapon's numbers. The
 * order in `Fire` matters: the ring needs its source before `Launch`, which reads the row through
 * it.
 */
#include "weapons/kinds/motors/shockwave_weapon.h"

#include "core/pool/particle_pool.h"
#include "engine/prelude.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/motors/shockwave.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(ShockwaveWeapon);

void ShockwaveWeapon::Describe(Fields& fields) {
  BaseWeapon::Describe(fields);
  fields("shockwavePrefab", shockwavePrefab);
}

float ShockwaveWeapon::RingRotation(bool isGrounded, Vec2 hillNormal, float flightDirection) {
  if (!isGrounded) return flightDirection;
  // Flat ground, with a normal of (0, 1), gives -90. A slope rising ahead with a normal of (-0.6,
  // 0.8) gives about -53, which is its 37 degrees less 90.
  return -std::atan2(hillNormal.y, -hillNormal.x) * RAD_TO_DEG;
}

void ShockwaveWeapon::Fire() {
  BaseWeapon::Fire();
  Boulder* boulder = Boulder::Instance();
  if (!boulder || !shockwavePrefab)
    return Log::Error("[ShockwaveWeapon] There is no ring, or no boulder to send it from");
  const float rotation = RingRotation(boulder->grounded, boulder->lastHillNormal, boulder->CalcVelocityDirection());
  Node& ring =
      Instantiate(*shockwavePrefab,
                  {.parent = &boulder->node(), .position = boulder->transform().position(), .rotation = rotation});
  if (auto* shockwave = ring.GetComponent<Shockwave>()) {
    shockwave->SetSource(*this);
    shockwave->Launch();
  }
  // Comes last, so a ring that was inactive wakes with its numbers already in place.
  ring.SetActive(true);
  SoundManager::PlaySound("shockwave", true);
}

void ShockwaveWeapon::OnCooldown() {
  BaseWeapon::OnCooldown();
  if (Boulder* boulder = Boulder::Instance()) {
    ParticlePool::InstantiateParticles("FX/ParticlesShockwaveCharge", boulder->transform().position(), 0,
                                       &boulder->node());
  }
}

}  // namespace sv
