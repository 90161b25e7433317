/*
 * Carries a thrown hole from its launch to its removal as a state machine. Update counts down the
 * priming, the open time and the final delay, while a field entry is what opens it. While
 * `activated` is set, OnInside pulls whatever overlaps the field at each physics step. The eye is
 * a component of its own that deals its damage on entry and shares no state with the hole.
 */
#include "weapons/kinds/launchers/portable_black_hole_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/prelude.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/launchers/portable_black_hole_weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/boulder/boulder.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

/// The open hole's collider, in its own scaled space.
constexpr float OPEN_RADIUS = 2;
// With the spread added, the throw is 5 to 10 forward and 2 to 7 up, on top of the boulder's
// velocity: a boulder at (10, -3) throws at 15 to 20 and -1 to 4.
const Vec2 BASE_THROW{5, 2};
constexpr float THROW_SPREAD = 5;

}  // namespace

SV_COMPONENT(PortableBlackHoleController);
SV_COMPONENT(PortableBlackHoleEye);

void PortableBlackHoleController::Describe(Fields& fields) {
  fields("primeTime", primeTime);
  fields("killTime", killTime);
  fields("duration", duration);
  fields("suckPower", suckPower);
  fields("rangeScaleMultiplier", rangeScaleMultiplier);
  fields("inactiveFX", inactiveFX);
  fields("activeFX", activeFX);
  fields("fizzleFX", fizzleFX);
  fields("circle", circle);
  fields("audioSource", audioSource);
}

void PortableBlackHoleController::SetLauncher(PortableBlackHoleWeapon& launcher) {
  pbh = launcher;
  SetSource(launcher);
  // The row can be read only through a weapon; without one the defaults stay, a range of 0 and one
  // second open.
  if (!launcher.weapon()) return;
  _range = weaponUpgrade().range;
  _openSeconds = weaponUpgrade().duration;
}

void PortableBlackHoleController::OnEnable() {
  state = State::Priming;
  activated = false;
  rb = node().GetComponent<Body>();
  // The throw uses the boulder and the constants, nothing from the launcher, so it does not matter
  // whether SetLauncher has run yet.
  Launch();
}

void PortableBlackHoleController::Launch() {
  if (!rb) return Log::Error("[PortableBlackHoleController] {} has no body", node().name());
  const Boulder* boulder = Boulder::Instance();
  movementVelocity = (boulder ? boulder->rigid2d().velocity() : Vec2(0)) + BASE_THROW +
                     Vec2(Random::Range(0.0f, THROW_SPREAD), Random::Range(0.0f, THROW_SPREAD));
  rb->SetVelocity(movementVelocity);
  SoundManager::PlaySound("bh_launch", true);
}

void PortableBlackHoleController::Update() {
  switch (state) {
    case State::Priming:
      primeTime -= Time::deltaTime();
      if (primeTime < 0) state = State::Primed;
      break;
    case State::Active: HoldOpen(); break;
    case State::Finished:
      killTime -= Time::deltaTime();
      if (audioSource) audioSource->SetEnabled(false);
      if (killTime < 0) Destroy(node());
      break;
    case State::Primed:
    case State::Dead: break;
  }
}

void PortableBlackHoleController::HoldOpen() {
  // Set here and not in Activate, so the pull begins only with the first update of the open state,
  // when the hole is also brought to full size.
  activated = true;
  if (rb) {
    // Repeated each frame, so that a push from outside cannot carry the open hole away.
    rb->SetGravityScale(0);
    rb->SetVelocity(Vec2(0));
  }
  // With the default multiplier, a range of 6 gives a scale of 3, and the radius of 2 then reaches
  // 6 metres: the row's range. Changing OPEN_RADIUS or the multiplier alone breaks that match.
  transform().SetScale(Vec2(_range * rangeScaleMultiplier));
  if (circle) circle->SetRadius(OPEN_RADIUS);
  duration -= Time::deltaTime();
  if (audioSource) {
    // Silent while the game is paused, or the player has switched sound off.
    audioSource->SetMute(!SoundManager::isEnabled() || Time::timeScale() == 0);
    audioSource->SetEnabled(true);
  }
  if (duration < 0) Finish();
}

void PortableBlackHoleController::Finish() {
  if (activeFX) {
    if (auto* animator = activeFX->GetComponent<Animator>()) animator->Trigger("shrink");
  }
  if (fizzleFX) {
    Node& fizzle = Instantiate(*fizzleFX, {.position = transform().position(), .rotation = transform().rotation()});
    // The fizzle is a separate object, so it needs the hole's grown scale to match its size.
    fizzle.transform().SetScale(transform().scale());
  }
  // Ends the pull at once, while the node lives on for `killTime` to let the shrinking show.
  activated = false;
  SoundManager::PlaySound("bh_finish", true);
  state = State::Finished;
}

void PortableBlackHoleController::OnEntered(Collider& other) {
  const Node& touched = other.node();
  // Only the moment of entry is tested: a zombie that enters during priming and stays inside does
  // not open the hole once it is primed.
  const bool opensIt = touched.tag() == "Hill"
                           ? state != State::Finished
                           : state == State::Primed && (touched.tag() == "Zombie" || touched.tag() == "Destructible");
  if (opensIt) Activate();
}

void PortableBlackHoleController::Activate() {
  state = State::Active;
  // Replaces the authored `duration`, which therefore has no effect on a hole that opens.
  duration = _openSeconds;
  if (inactiveFX) inactiveFX->SetActive(false);
  if (activeFX) activeFX->SetActive(true);
  // The hill can call this again while the hole is open; the flag limits the sound to the first
  // opening.
  if (!std::exchange(activateSound, true)) SoundManager::PlaySound("bh_start", true);
}

void PortableBlackHoleController::OnInside(Collider& other) {
  if (!activated) return;
  Body* body = nullptr;
  if (Zombie* zombie = other.node().GetComponent<Zombie>()) {
    zombie->SetConnected(false);
    body = other.body();
  } else if (other.node().GetComponent<Destructible>()) {
    body = other.body();
  }
  if (!body) return;
  // The force grows in line with the distance and is zero at the middle: at 5000 and a step of
  // 0.02 s, a body 2 metres away gets 200, and one 4 metres away gets 400.
  body->AddForce((transform().position() - body->position()) * suckPower * Time::fixedDeltaTime());
}

// No state is checked here: the core can strike whenever its node is active.
void PortableBlackHoleEye::OnEntered(Collider& other) {
  if (auto* block = other.node().GetComponent<Destructible>()) block->ApplyDamage(DAMAGE);
  if (auto* zombie = other.node().GetComponent<Zombie>()) zombie->TakeDamage(DAMAGE, true);
}

}  // namespace sv
