/*
 * Feeds the boulder's effects from its state and from calls by other code. Every frame it reads
 * `grounded` and the speed of the body to throw up debris, while sparks, trails and pickup
 * animations run only when asked for. A landing goes through `TryScreenShake`, which sends one
 * strength to both the landing sound and the camera. The shake's cooldown is counted in fixed
 * steps and starts again only when a shake is made.
 */
#include "world/boulder/boulder_animator.h"

#include "core/pool/particle_pool.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_sound_controller.h"
#include "world/boulder/camera_follow.h"
#include "world/themes/theme_controller.h"

namespace sv {
namespace {

// Debris grows with speed between these limits. At 32.5, halfway, the share is 0.5 and the amount
// 2.5 before it is made a whole number.
constexpr float DEBRIS_MIN_SPEED = 15;
constexpr float DEBRIS_MAX_SPEED = 50;
constexpr float MAX_DEBRIS_PER_FRAME = 5;

// Falls back to the snow effect when there is no level controller or no level is selected.
std::string HillParticlesPath() {
  const LevelController* levels = LevelController::instance();
  const GameLevel* level = levels ? levels->selectedGameLevel : nullptr;
  return "FX/" + (level ? level->firstSpawn().particleFXName : "ParticlesHillSnow");
}

void EmitSparks(ParticleSystem& sparks, Vec2 position) {
  // The one system is moved to each new place before it emits, so nothing is created for a burst.
  sparks.transform().SetPosition(position);
  sparks.Emit(Random::Range(10, 20));
}

}  // namespace

SV_COMPONENT(BoulderAnimator);

void BoulderAnimator::Describe(Fields& fields) {
  fields("groundDebris", _groundDebris);
  fields("destructionSparks", _destructionSparks);
  fields("woodSparks", _woodSparks);
  fields("cargoPickupAnimation", _cargoPickupAnimation);
  fields("boosterPickupAnimation", _boosterPickupAnimation);
  fields("fuelTrace", _fuelTrace);
  fields("groundSparks", _groundSparks);
  fields("trailFX", _trailFX);
  fields("exhaustParticles", exhaustParticles);
  fields("jumpJet", jumpJet);
  fields("shakeCooldown", shakeCooldown);
  fields("shakeMaxTrauma", shakeMaxTrauma);
  fields("shakeMinYVelocity", shakeMinYVelocity);
  fields("shakeMaxYVelocity", shakeMaxYVelocity);
}

void BoulderAnimator::OnCreate() { _boulder = node().RequireComponent<Boulder>(); }

// Starts at the full cooldown, so the first landing need not wait for it.
void BoulderAnimator::Start() { shakeCooldownTime = shakeCooldown.Value(); }

void BoulderAnimator::FixedUpdate() { shakeCooldownTime += Time::fixedDeltaTime(); }

void BoulderAnimator::Update() {
  // Set before the early return, so that emission also stops when the boulder leaves the ground.
  _groundDebris->SetEmitting(_boulder->grounded);
  // While time stands still nothing would fly off, and a pause would heap it up.
  if (!_boulder->grounded || Time::timeScale() == 0) return;
  const float speed = _boulder->rigid2d().speed();
  _groundDebris->Emit(ToInt(InverseLerp(DEBRIS_MIN_SPEED, DEBRIS_MAX_SPEED, speed) * MAX_DEBRIS_PER_FRAME));
}

void BoulderAnimator::Shake(float shakeTrauma) {
  if (CameraFollow* camera = CameraFollow::Instance()) camera->AddScreenShake(shakeTrauma);
}

void BoulderAnimator::TryScreenShake(Vec2 prevVelocity, Vec2 hitNormal, bool prevGrounded) {
  // Needs the velocity from before the contact, since the contact itself takes the fall away. The
  // threshold looks at the vertical speed alone, but the strength below at the speed into the
  // surface. A fall at 20 onto a slope of 60 degrees has an impact of 10, which is a strength of
  // 0.25 if the maximum is 40.
  if (prevGrounded || prevVelocity.y >= 0 || -prevVelocity.y <= shakeMinYVelocity.Value()) return;
  const float impact = std::abs(Dot(prevVelocity, Normalized(hitNormal)));
  const float strength = InverseLerp(0, shakeMaxYVelocity.Value(), impact);
  _boulder->soundController().PlayLandSFX(strength);
  // The sound is already played here, so landings in quick succession all thud but do not all
  // shake. A landing turned away here leaves the timer running.
  if (shakeCooldownTime <= shakeCooldown.Value()) return;
  Shake(strength * shakeMaxTrauma.Value());
  shakeCooldownTime = 0;
}

void BoulderAnimator::SpawnHillParticles(Vec2 spawnPosition) {
  // The first call creates the node and later calls move and replay it. The path is therefore read
  // only on creation, and a level selected afterwards does not change a kept effect.
  if (!_hillParticles) {
    _hillParticles = ParticlePool::InstantiateParticles(HillParticlesPath(), spawnPosition);
    return;
  }
  _hillParticles->transform().SetPosition(spawnPosition);
  _hillParticles->SetActive(true);
  _hillParticles->RequireComponent<ParticleSystem>().Play();
}

void BoulderAnimator::SpawnDestructibleSparks(Vec2 position) {
  for (const auto& sparks : _destructionSparks) EmitSparks(*sparks, position);
}

void BoulderAnimator::SpawnWoodSparks(Vec2 position) {
  for (const auto& sparks : _woodSparks) EmitSparks(*sparks, position);
}

void BoulderAnimator::MakeGroundSparks(Vec2 position) { EmitSparks(*_groundSparks, position); }

void BoulderAnimator::SpawnSlamParticles(Vec2 position, float rotation) {
  // Asks the pool for an effect on each call, unlike the hill particles, which keep one node.
  ParticlePool::InstantiateParticles("FX/ParticlesSlam", position, rotation);
}

void BoulderAnimator::DebrisColour(int theme) {
  if (const ThemeController* themes = ThemeController::instance())
    _groundDebris->SetStartColor(themes->ColourOf(theme));
}

void BoulderAnimator::EnableExhaust(bool isEnabled) {
  for (const auto& exhaust : exhaustParticles) exhaust->SetEmitting(isEnabled);
}

void BoulderAnimator::PlayJumpJet() { jumpJet->Play(); }

void BoulderAnimator::SetFuelTrace(bool active) { _fuelTrace->SetActive(active); }

void BoulderAnimator::SetTrail(bool active) { _trailFX->SetActive(active); }

void BoulderAnimator::PlayCargoCollect() { _cargoPickupAnimation->Trigger("collect"); }

void BoulderAnimator::PlayBoosterCollect() { _boosterPickupAnimation->Trigger("collect"); }

}  // namespace sv
