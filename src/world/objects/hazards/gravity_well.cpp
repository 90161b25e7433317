/*
 * Pulls by the offset from the centre, not normalised: 2 metres out, at a step of 0.02 s, the
 * default makes 1200 newtons, and at the centre nothing.
 */
#include "world/objects/hazards/gravity_well.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(GravityWell);

void GravityWell::Describe(Fields& fields) { fields("pullForce", pullForce); }

void GravityWell::OnInside(Collider& other) {
  if (other.node().tag() != "Player") return;
  Log::Info("Detected player");
  if (Body* body = other.body()) {
    body->AddForce((transform().position() - body->position()) * pullForce * Time::fixedDeltaTime());
  }
}

}  // namespace sv
