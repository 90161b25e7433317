/*
 * Switches the boulder between solid and phased. `Fire` starts a phase or bursts the running one;
 * `ActivatePhasing` spawns the effect and hands it the time, and the effect's controller later
 * calls `EnablePhasing(false)` back. Collisions and opacity change together in `EnablePhasing`.
 * Turning it off again is harmless: outside a run each fixed step does so, and `Unfade` then finds
 * nothing to restore.
 */
#include "weapons/kinds/motors/phase_engine_weapon.h"

#include "core/controllers/state_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/motors/phase_engine_controller.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"

namespace sv {

SV_COMPONENT(PhaseEngineWeapon);

void PhaseEngineWeapon::Describe(Fields& fields) {
  BaseWeapon::Describe(fields);
  fields("phaseEffectPrefab", phaseEffectPrefab);
  fields("phaseLoadParticles", phaseLoadParticles);
}

void PhaseEngineWeapon::OnGameStart() {
  BaseWeapon::OnGameStart();
  Boulder* boulder = Boulder::Instance();
  if (!boulder) return Log::Warning("[PhaseEngineWeapon] There is no boulder to listen to");
  // Removing first keeps a single subscription when a game starts again; with two, one double tap
  // could start a phase and burst it at once.
  boulder->input().EventDoubleTap.Unsubscribe(this);
  boulder->input().EventDoubleTap.Subscribe(this, &PhaseEngineWeapon::OnDoubleTap);
}

void PhaseEngineWeapon::OnDestroy() {
  if (Boulder* boulder = Boulder::Instance()) boulder->input().EventDoubleTap.Unsubscribe(this);
  // An inactive weapon runs no step, so a death in mid-phase would leave the layers off for later runs.
  EnablePhasing(false);
  if (_controller) Destroy(_controller->node());
}

void PhaseEngineWeapon::OnDoubleTap() {
  if (canFire()) Fire();
}

void PhaseEngineWeapon::Fire() {
  if (_isPhasing) {
    if (_controller) _controller->Detonate();
    BaseWeapon::Fire();
    return;
  }
  // Must come before `ActivatePhasing`, which copies it into the effect's timer. While it is above
  // 0, `canCooldown` is false.
  _activeTimeLeft = weaponUpgrade().duration;
  ActivatePhasing();
}

void PhaseEngineWeapon::ActivatePhasing() {
  Boulder* boulder = Boulder::Instance();
  if (!boulder || !boulder->noRotateParent) return Log::Warning("[PhaseEngineWeapon] There is no boulder to phase");
  if (!phaseEffectPrefab) return Log::Error("[PhaseEngineWeapon] {} has no phase effect", node().name());
  // The effect of an earlier phase, spent or cut short by a death, goes now.
  if (_controller) Destroy(_controller->node());
  Node& upright = *boulder->noRotateParent;
  Node& effect =
      Instantiate(*phaseEffectPrefab, {.parent = &upright, .position = upright.transform().position(), .rotation = 0});
  // From here `controller()` names the new effect, so an earlier one that is destroyed later no
  // longer matches in its `EndPhasing` and cannot end this phase.
  _controller = effect.GetComponent<PhaseEngineController>();
  if (!_controller) {
    Destroy(effect);
    return Log::Error("[PhaseEngineWeapon] {} is no phase effect", effect.name());
  }
  _controller->SetSource(*this);
  _controller->pew = *this;
  _controller->timeTillDetonation = _activeTimeLeft;
  EnablePhasing(true);
  SoundManager::PlaySound("phase_activate", true);
}

void PhaseEngineWeapon::EnablePhasing(bool state) {
  _isPhasing = state;
  for (const char* other : {"Zombies", "Destructible"}) {
    Physics::SetLayersCollide(Layer::Named("Player"), Layer::Named(other), !state);
  }
  state ? Fade() : Unfade();
}

void PhaseEngineWeapon::Fade() {
  const Boulder* boulder = Boulder::Instance();
  // The check for an empty list keeps a second fade from recording dimmed values as originals: a
  // picture at 0.8 is shown at 0.4, and saving that 0.4 would lose the 0.8.
  if (!boulder || !_faded.empty()) return;
  for (SpriteRenderer* renderer : boulder->parent().GetComponentsInChildren<SpriteRenderer>()) {
    Color color = renderer->color();
    _faded.push_back({*renderer, color.a});
    color.a *= PHASED_OPACITY;
    renderer->SetColor(color);
  }
}

void PhaseEngineWeapon::Unfade() {
  for (const Faded& faded : _faded) {
    // Pictures gone since the fade are skipped. Only the alpha is put back, so a tint changed
    // during the phase stays.
    if (!faded.renderer) continue;
    Color color = faded.renderer->color();
    color.a = faded.alpha;
    faded.renderer->SetColor(color);
  }
  _faded.clear();
}

void PhaseEngineWeapon::FixedUpdate() {
  // Leaving a run always leaves the boulder solid.
  if (!StateController::IsGameRunning()) EnablePhasing(false);
  _activeTimeLeft -= Time::fixedDeltaTime();
}

}  // namespace sv
