/*
 * Wears the wall down by contact time. A first touch starts the digging animation and may play a
 * knock, and each touching step goes through Grind, which moves the particles, takes away the
 * boulder's grip and calls Damage. Once hp falls below 0, Broke undoes the digging state and
 * switches off the wall's sprites and box; from then on the broke flag stops further grinding.
 */
#include "world/objects/hazards/ice_wall.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/contact.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "ui/sound/sound_manager.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {
namespace {

/// All ice walls take turns with their knocks.
struct IceHitClock {
  // Despite its name, this holds the earliest time at which the next knock may sound, not the time
  // of the last one.
  float lastSoundTime = 0;
};

float& lastSoundTime() { return Global<IceHitClock>().lastSoundTime; }

}  // namespace

SV_COMPONENT(IceWall);

void IceWall::Describe(Fields& fields) {
  fields("hp", hp);
  fields("particleSystems", particleSystems);
  fields("diggingParticles", diggingParticles);
  fields("sprites", sprites);
  fields("shatterSounds", shatterSounds);
  fields("hitSounds", hitSounds);
  fields("broke", broke);
}

void IceWall::Start() { anim = node().GetComponent<Animator>(); }

bool IceWall::IsGrinder(const Contact& contact) {
  const std::string& tag = contact.other.node().tag();
  return tag == "Player" || tag == "Lance";
}

void IceWall::OnTouched(const Contact& contact) {
  if (broke || !IsGrinder(contact)) return;
  if (anim) anim->SetBool("beingDug", true);
  Grind(contact);
  PlayHitSound();
}

void IceWall::OnTouching(const Contact& contact) {
  if (!broke && IsGrinder(contact)) Grind(contact);
}

// Does not ask for broke, so grip is given back after the break as well. If another part is still
// grinding, its next OnTouching takes the grip away again.
void IceWall::OnParted(const Contact& contact) {
  if (!IsGrinder(contact)) return;
  if (anim) anim->SetBool("beingDug", false);
  ZeroFriction(false);
}

void IceWall::Grind(const Contact& contact) {
  digPoint = contact.point;
  if (diggingParticles) diggingParticles->transform().SetPosition(digPoint);
  DiggingParticles(true);
  ZeroFriction(true);
  // Damage comes last because it may call Broke, which ends the particles and restores the grip;
  // run earlier, the two lines above would switch them on again for a broken wall.
  Damage();
}

// The exchange stores the current step's time and yields the former one, so a second call in the
// same step finds them equal and leaves. At 0.02 s a step, the default 1.5 lasts for about 75
// steps.
void IceWall::Damage() {
  // The boulder and its lance may both be at it in one step, which is still one step of grinding.
  if (std::exchange(_lastWornAt, Time::preciseTime()) == Time::preciseTime()) return;
  hp -= Time::fixedDeltaTime();
  if (hp < 0) Broke();
}

void IceWall::PlayHitSound() {
  if (Time::time() <= lastSoundTime() || hitSounds.empty()) return;
  // Spaces the knocks by a random 0.1 to 0.2 seconds across all walls, so quick repeated touches
  // do not pile up sounds.
  lastSoundTime() = Time::time() + Random::Range(0.1f, 0.2f);
  SoundManager::PlayRandomSound(hitSounds, true);
}

void IceWall::Broke() {
  broke = true;
  // The flag lives on the boulder's motor, not on the wall, so it has to be cleared here or the
  // boulder would keep sliding after the wall is gone.
  ZeroFriction(false);
  if (sprites) sprites->SetActive(false);
  if (auto* box = node().GetComponent<BoxCollider>()) box->SetEnabled(false);
  if (anim) anim->SetBool("beingDug", false);
  FireParticles();
  if (!shatterSounds.empty()) SoundManager::PlayRandomSound(shatterSounds, true);
  DiggingParticles(false);
}

void IceWall::FireParticles() {
  for (const Ref<ParticleSystem>& system : particleSystems) {
    if (system) system->Play();
  }
}

void IceWall::DiggingParticles(bool enabled) {
  if (diggingParticles) diggingParticles->SetEmitting(enabled);
}

void IceWall::ZeroFriction(bool state) {
  if (Boulder* boulder = Boulder::Instance()) boulder->motor().isBreakingIce = state;
}

}  // namespace sv
