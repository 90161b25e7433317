/*
 * Throws the boulder when it enters the pad, provided the cooldown, which Update runs down each
 * frame, has dropped below 0.
 */
#include "world/objects/hazards/launch_pad.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "ui/sound/sound_manager.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(LaunchPad);

void LaunchPad::Describe(Fields& fields) {
  fields("anim", anim);
  fields("launchForce", launchForce);
  fields("launchCooldown", launchCooldown);
  fields("launchCooldownMax", launchCooldownMax);
}

void LaunchPad::Update() { launchCooldown -= Time::deltaTime(); }

void LaunchPad::OnEntered(Collider& other) {
  if (other.node().tag() != "Player" || !other.node().GetComponent<Boulder>()) return;
  if (Body* body = other.body()) LaunchObject(*body);
}

void LaunchPad::LaunchObject(Body& body) {
  // A cooldown of exactly 0, the default, still blocks, so at least one Update has to pass before
  // the first launch.
  if (launchCooldown >= 0) return;
  // Clearing the velocity makes each throw equal, however the boulder arrives: 1200 gives 24
  // metres a second at any mass.
  body.SetVelocity({0, 0});
  body.AddForce(transform().up() * launchForce * body.mass());
  launchCooldown = launchCooldownMax;
  SoundManager::PlaySound("jump", true);
  if (anim) anim->Trigger("launch");
}

}  // namespace sv
