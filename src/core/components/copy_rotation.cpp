/*
 * Matches the body's speed, not its angle: with a limit of 90, a spin of 200 turns the node 1.5
 * degrees in 1/60 of a second.
 */
#include "core/components/copy_rotation.h"

#include "engine/physics/body.h"
#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(CopyRotation);

void CopyRotation::Describe(Fields& fields) {
  fields("toCopy", toCopy);
  fields("maxAngularVelocity", maxAngularVelocity);
}

void CopyRotation::LateUpdate() {
  if (!toCopy) return;
  const float limit = maxAngularVelocity.Value();
  transform().Rotate(Clamp(toCopy->spin(), -limit, limit) * Time::deltaTime());
}

}  // namespace sv
