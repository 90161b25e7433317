/*
 * Works as a small state machine driven by two flags and the animator. Entering stores the body
 * and sets holdPlayer; the animation sets lerping, which turns the cannon until the shot is
 * triggered; LaunchObject ends the hold, and ClearReference frees the cannon for the next catch.
 * Turning and holding both run in FixedUpdate, in step with the physics.
 */
#include "world/objects/hazards/cannon.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "ui/sound/sound_manager.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {

SV_COMPONENT(Cannon);

void Cannon::Describe(Fields& fields) {
  fields("launchAngle", launchAngle);
  fields("launchForce", launchForce);
  fields("lerpSpeed", lerpSpeed);
  fields("holdPoint", holdPoint);
  fields("particleSystems", particleSystems);
  fields("lerping", lerping);
  fields("holdPlayer", holdPlayer);
  fields.Action("StartLerp", [this] { StartLerp(); });
  fields.Action("StopLerp", [this] { StopLerp(); });
  fields.Action("LaunchObject", [this] { LaunchObject(); });
  fields.Action("ClearReference", [this] { ClearReference(); });
  fields.Action("PlayParticles", [this] { PlayParticles(); });
}

void Cannon::Start() {
  anim = node().GetComponent<Animator>();
  // The resting angle is whatever the cannon has at the start, and RotateHome eases back to it.
  initRotation = transform().rotation();
}

void Cannon::FixedUpdate() {
  if (lerping) {
    RotateToTarget();
  } else {
    RotateHome();
  }
  if (holdPlayer) HoldPlayer();
}

void Cannon::RotateToTarget() {
  // The cap keeps a high lerpSpeed from overshooting. By default a step of 0.02 s covers 8 percent
  // of the angle that is left.
  const float t = std::min(1.f, Time::fixedDeltaTime() * lerpSpeed);
  transform().SetRotation(LerpAngle(transform().rotation(), launchAngle, t));
  // Easing by a share of the rest never quite arrives, hence the snap within one degree. While
  // lerping stays set, every later step sets the trigger again.
  if (std::abs(DeltaAngle(transform().rotation(), launchAngle)) >= AIMED_ANGLE) return;
  transform().SetRotation(launchAngle);
  if (anim) anim->Trigger("launchPlayer");
}

void Cannon::RotateHome() {
  const float t = std::min(1.f, Time::fixedDeltaTime() * lerpSpeed);
  transform().SetRotation(LerpAngle(transform().rotation(), initRotation, t));
}

void Cannon::HoldPlayer() {
  Boulder* boulder = Boulder::Instance();
  // Death is checked before the body, so the hold ends even if no body is stored.
  if (boulder && boulder->dead) return ReleaseDead();
  if (!playerRBody) return;
  // Repeated every physics step, or gravity and other forces would carry the body away from the
  // hold point.
  playerRBody->SetVelocity({0, 0});
  if (holdPoint) playerRBody->SetPosition(holdPoint->transform().position());
  if (boulder) boulder->motor().isSlamming = false;
}

void Cannon::OnEntered(Collider& other) {
  Body* body = other.body();
  // A stored body blocks further entries until ClearReference, so the boulder is not caught again
  // while it leaves the muzzle.
  if (other.node().name() != "Boulder" || !body || playerRBody) return;
  if (anim) anim->Trigger("entered");
  playerRBody = body;
  GrabPlayer();
  SoundManager::PlaySound("cannon_grab", true);
}

void Cannon::GrabPlayer() {
  // Needs playerRBody to be set already; OnEntered stores it just before.
  playerRBody->SetVelocity({0, 0});
  holdPlayer = true;
  if (Boulder* boulder = Boulder::Instance()) boulder->SetHeldByCannon(true);
}

void Cannon::LaunchObject() {
  // The hold has to end first, or the next FixedUpdate would zero the launch speed again.
  holdPlayer = false;
  if (!playerRBody) return;
  playerRBody->SetVelocity({0, 0});
  // Multiplying by the mass gives bodies of any weight the same speed: 1500 makes 30 metres a
  // second.
  playerRBody->AddForce(-transform().right() * launchForce * playerRBody->mass());
  SoundManager::PlaySound("cannon_fire", true);
  Boulder* boulder = Boulder::Instance();
  if (!boulder) return;
  boulder->cannonDamageTimeLeft = boulder->cannonDamageDuration;
  if (boulder->cannonLaunchFx) boulder->cannonLaunchFx->Play();
  boulder->SetHeldByCannon(false);
}

void Cannon::ClearReference() {
  // RotateToTarget may have set the trigger again after the shot began; a leftover one would fire
  // the next catch at once.
  if (anim) anim->ResetTrigger("launchPlayer");
  playerRBody = nullptr;
}

void Cannon::PlayParticles() {
  for (const Ref<ParticleSystem>& system : particleSystems) {
    if (system) system->Play();
  }
}

// Clears by hand what the animation's calls would have cleared, since Rebind cuts that animation
// short. With lerping off, the cannon turns back home.
void Cannon::ReleaseDead() {
  holdPlayer = false;
  lerping = false;
  if (Boulder* boulder = Boulder::Instance()) boulder->SetHeldByCannon(false);
  ClearReference();
  if (anim) anim->Rebind();
}

}  // namespace sv
