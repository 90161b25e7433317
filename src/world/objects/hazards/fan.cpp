/*
 * Pushes a body tagged "Player" at every call while it is inside; at a step of 0.02 s the default
 * modifier makes 3000 newtons.
 */
#include "world/objects/hazards/fan.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(Fan);

void Fan::Describe(Fields& fields) { fields("fanImpactModifier", fanImpactModifier); }

void Fan::OnInside(Collider& other) {
  if (other.node().tag() != "Player") return;
  Log::Info("Detected player");
  if (Body* body = other.body()) body->AddForce(transform().up() * fanImpactModifier * Time::fixedDeltaTime());
}

}  // namespace sv
