/*
 * Keeps two lists of particle systems: `particles` is switched on and off with the shooting, while
 * `bulletParticles` has its start speed renewed on every update, firing or not.
 */
#include "weapons/kinds/guns/machine_gun_particles.h"

#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(MachineGunParticles);

void MachineGunParticles::Describe(Fields& fields) {
  fields("particles", particles);
  fields("bulletParticles", bulletParticles);
  fields("bulletSpeed", bulletSpeed);
}

void MachineGunParticles::Update() {
  const Boulder* boulder = Boulder::Instance();
  // A boulder moving at 12 gives tracers a speed of 32 with the default. Only its pace counts, not
  // its direction.
  const float speed = (boulder ? Length(boulder->rigid2d().velocity()) : 0) + bulletSpeed;
  for (const Ref<ParticleSystem>& tracer : bulletParticles) {
    if (tracer) tracer->SetStartSpeed(speed);
  }
}

void MachineGunParticles::DisableParticles() {
  for (const Ref<ParticleSystem>& system : particles) {
    if (system) system->SetEmitting(false);
  }
}

void MachineGunParticles::EnableParticles() {
  for (const Ref<ParticleSystem>& system : particles) {
    if (!system) continue;
    // DisableParticles turned emission off, so it is turned on again before playing.
    system->SetEmitting(true);
    // A running loop goes on as it is; the systems below play too.
    system->Play();
  }
}

}  // namespace sv
