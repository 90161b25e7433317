/*
 * Keeps a zombie's ragdoll weightless from Start until its death, polled in OnUpdate, or the entry
 * of a "Player" collider releases it. Both paths end in HitOrDied, which gives gravity back to the
 * bodies that Start collected.
 */
#include "world/enemies/zombie_flier.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "world/enemies/zombie.h"

namespace sv {

SV_COMPONENT(ZombieFlier);

void ZombieFlier::Describe(Fields& fields) {
  fields("zombie", zombie);
  fields("rocketDisplay", rocketDisplay);
  fields("impactParticle", impactParticle);
  fields("hit", hit);
  fields("died", died);
}

void ZombieFlier::OnCreate() {
  if (!zombie) zombie = node().GetComponent<Zombie>();
  _animator = node().GetComponent<Animator>();
  _trigger = node().GetComponent<BoxCollider>();
}

void ZombieFlier::Start() {
  for (Body* body : node().GetComponentsInChildren<Body>(Include::Inactive)) {
    rBodies.emplace_back(body);
    body->SetGravityScale(0);
  }
}

void ZombieFlier::OnEnable() { AddToUpdater(this); }

void ZombieFlier::OnDisable() { RemoveUpdater(this); }

void ZombieFlier::OnUpdate() {
  // After a hit the ragdoll is already released, so a later death leaves `died` false.
  if (zombie && zombie->IsDead() && !died && !hit) {
    died = true;
    HitOrDied();
  }
}

void ZombieFlier::OnEntered(Collider& other) {
  if (other.node().tag() != "Player" || hit) return;
  hit = true;
  HitOrDied();
}

void ZombieFlier::HitOrDied() {
  // This method is public and looks at neither `hit` nor `died`, so its own flag keeps a repeated
  // call from playing the particle again.
  if (std::exchange(_isReleased, true)) return;
  if (_animator) _animator->SetEnabled(false);
  for (const Ref<Body>& body : rBodies) {
    if (body) body->SetGravityScale(1);
  }
  if (rocketDisplay) rocketDisplay->SetActive(false);
  if (impactParticle) impactParticle->Play();
  if (_trigger) _trigger->SetEnabled(false);
}

}  // namespace sv
