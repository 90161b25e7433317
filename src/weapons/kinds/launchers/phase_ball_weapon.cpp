/*
 * Drives a launch and a detonation from the same Fire call, with `ballLaunched` choosing between
 * them. Double taps arrive through the boulder's input event, and FixedUpdate acts in their place
 * when the time runs out. `_activeTimeLeft` serves both the automatic detonation and the hold on
 * the countdown, and is also handed to the ball as its own fuse.
 */
#include "weapons/kinds/launchers/phase_ball_weapon.h"

#include "core/controllers/state_controller.h"
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/launchers/phase_ball_controller.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"

namespace sv {

SV_COMPONENT(PhaseBallWeapon);

void PhaseBallWeapon::Describe(Fields& fields) {
  BaseWeapon::Describe(fields);
  fields("phaseBallPrefab", phaseBallPrefab);
  fields("phaseBallLoadParticles", phaseBallLoadParticles);
  fields("baseLaunchForce", baseLaunchForce);
}

void PhaseBallWeapon::OnGameStart() {
  BaseWeapon::OnGameStart();
  Boulder* boulder = Boulder::Instance();
  if (!boulder) return Log::Warning("[PhaseBallWeapon] There is no boulder to listen to");
  // Dropping an earlier subscription first keeps it to one, should the game start more than once
  // for this weapon; two would handle each double tap twice.
  boulder->input().EventDoubleTap.Unsubscribe(this);
  boulder->input().EventDoubleTap.Subscribe(this, &PhaseBallWeapon::OnDoubleTap);
}

void PhaseBallWeapon::OnDestroy() {
  if (Boulder* boulder = Boulder::Instance()) boulder->input().EventDoubleTap.Unsubscribe(this);
}

void PhaseBallWeapon::OnDoubleTap() {
  if (canFire()) Fire();
}

void PhaseBallWeapon::Fire() {
  if (!ballLaunched) {
    _lastFireTime = Time::time();
    // Set before the launch, which passes it on to the ball.
    _activeTimeLeft = weaponUpgrade().duration;
    LaunchPhaseBall();
    TriggerSkillTransform();
    return;
  }
  // A launch at 10.0 s ignores a second call at 10.4 s and detonates on one at 10.6 s.
  if (Time::time() - _lastFireTime <= MIN_NOFIRE_DURATION) return;
  _activeTimeLeft = -1;
  DetonateCurrentBall();
  ballLaunched = false;
  BaseWeapon::Fire();
  TriggerSkillRevert();
}

void PhaseBallWeapon::LaunchPhaseBall() {
  if (!phaseBallPrefab) return Log::Error("[PhaseBallWeapon] {} has no ball to launch", node().name());
  Node& ball = Instantiate(*phaseBallPrefab, {.position = transform().position(), .rotation = 0});
  currentPhaseBall = ball.GetComponent<PhaseBallController>();
  if (!currentPhaseBall) return Log::Error("[PhaseBallWeapon] {} is no phase ball", ball.name());
  currentPhaseBall->SetSource(*this);
  const Boulder* boulder = Boulder::Instance();
  currentPhaseBall->Initialize(*this, _activeTimeLeft, boulder ? boulder->rigid2d().velocity() : Vec2(0),
                               Vec2(1, 0) * baseLaunchForce);
  // Set only once the ball exists and is initialized; after either error above, the next Fire
  // tries to launch again.
  ballLaunched = true;
  SoundManager::PlaySound("phase_activate", true);
}

void PhaseBallWeapon::FixedUpdate() {
  if (!StateController::IsGameRunning()) return;
  _activeTimeLeft -= Time::fixedDeltaTime();
  // The time keeps falling below zero with no ball out, so the time alone does not mean that one
  // is due.
  if (_activeTimeLeft >= 0 || !ballLaunched) return;
  DetonateCurrentBall();
  Fire();
}

void PhaseBallWeapon::DetonateCurrentBall() {
  if (currentPhaseBall) currentPhaseBall->Detonate();
}

}  // namespace sv
