/*
 * Counts a phase down in fixed steps to a warning sound, the burst, and the call back to the
 * weapon that makes the boulder solid. `timeTillPhaseDisable` starts running only once `detonated`
 * is set. An early `Detonate` from the weapon joins the same path, because that flag also stops
 * the timer from bursting again.
 */
#include "weapons/kinds/motors/phase_engine_controller.h"

#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/motors/phase_engine_weapon.h"

namespace sv {

SV_COMPONENT(PhaseEngineController);

void PhaseEngineController::Describe(Fields& fields) {
  fields("timeTillPhaseDisable", timeTillPhaseDisable);
  fields("particleSystems", particleSystems);
  fields("phaseExplosion", phaseExplosion);
}

void PhaseEngineController::FixedUpdate() {
  const float step = Time::fixedDeltaTime();
  timeTillDetonation -= step;
  if (timeTillDetonation < 0 && !detonated) Detonate();
  if (detonated) timeTillPhaseDisable -= step;
  if (timeTillPhaseDisable < 0) EndPhasing();
  if (timeTillDetonation < WARNING_SECONDS && !prefinishSound) {
    prefinishSound = true;
    SoundManager::PlaySound("phase_prefinish", true);
  }
}

void PhaseEngineController::OnDestroy() { EndPhasing(); }

void PhaseEngineController::EndPhasing() {
  // `std::exchange` sets the flag and returns its old value, so the calls `FixedUpdate` repeats
  // after the time is up, and the one from `OnDestroy`, do nothing.
  if (std::exchange(_hasEndedPhasing, true) || !pew) return;
  // A weapon that has moved on to a later phase is no longer this effect's to end.
  if (pew->controller() == this) pew->EnablePhasing(false);
}

void PhaseEngineController::Detonate() {
  detonated = true;
  for (const Ref<ParticleSystem>& system : particleSystems) {
    if (system) system->node().SetActive(false);
  }
  if (phaseExplosion) Instantiate(*phaseExplosion, {.position = transform().position(), .rotation = 0});
  SoundManager::PlaySound("phase_explosion", true);
  Destroy(node(), REMOVAL_SECONDS);
}

}  // namespace sv
