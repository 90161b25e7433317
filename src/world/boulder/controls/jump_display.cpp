/*
 * Switches the emission in each frame by the motor's jump progress, where 0 means no recharge;
 * without a boulder it is off.
 */
#include "world/boulder/controls/jump_display.h"

#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {

SV_COMPONENT(JumpDisplay);

void JumpDisplay::OnCreate() { particles = node().RequireComponent<ParticleSystem>(); }

void JumpDisplay::Update() {
  const Boulder* boulder = Boulder::Instance();
  particles->SetEmitting(boulder && boulder->motor().jumpCooldownProgress() != 0);
}

}  // namespace sv
