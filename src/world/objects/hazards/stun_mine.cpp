/*
 * Stops the boulder that touches it and throws it towards negative x. Its own circle collider goes
 * off in the same call.
 */
#include "world/objects/hazards/stun_mine.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/contact.h"
#include "engine/prelude.h"
#include "ui/sound/sound_manager.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(StunMine);

void StunMine::Describe(Fields& fields) { fields("bombForce", bombForce); }

void StunMine::OnTouched(const Contact& contact) {
  Boulder* boulder = contact.other.node().GetComponent<Boulder>();
  if (!boulder) return;
  if (auto* animator = node().GetComponent<Animator>()) animator->Trigger("detonate");
  if (auto* circle = node().GetComponent<CircleCollider>()) circle->SetEnabled(false);
  Body& body = boulder->rigid2d();
  body.SetVelocity({0, 0});
  // The factor of mass cancels out, so a heavy boulder leaves as fast as a light one: 600 at 50 a
  // metre a second gives 12 m/s.
  body.AddForce(Vec2(-1, 0) * bombForce * body.mass());
}

}  // namespace sv
