/*
 * Cuts whatever the set's triggers report and waits for the throttle to end it. A press triggers
 * the "finish" animation, End then silences the particles and schedules the node's destruction,
 * and Cut goes on until the node is gone. The numbers are read from the weapon in pw at each cut,
 * so without it nothing is damaged.
 */
#include "weapons/kinds/melee/phase_saber_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/melee/phase_sabers_weapon.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {

SV_COMPONENT(PhaseSaberController);

void PhaseSaberController::Describe(Fields& fields) {
  fields("idleSound", _idleSound);
  fields("particles", _particles);
  fields.Action("End", [this] { End(); });
}

void PhaseSaberController::OnCreate() {
  if (!_idleSound) _idleSound = node().GetComponent<AudioSource>();
  _animator = node().GetComponent<Animator>();
}

void PhaseSaberController::OnEnable() {
  // The sound setting is read only when the set is enabled; a later change does not reach a set
  // already out.
  if (_idleSound) _idleSound->SetEnabled(SoundManager::isEnabled());
}

void PhaseSaberController::FixedUpdate() {
  const Boulder* boulder = Boulder::Instance();
  if (!boulder || !boulder->input().isPushing) {
    lastPush = false;
  } else if (!lastPush) {
    // Remembers the press, so holding the throttle triggers the animation once.
    lastPush = true;
    if (_animator) _animator->Trigger("finish");
  }
}

void PhaseSaberController::End() {
  // Later calls return here, so the sound and the delayed destruction happen once.
  if (std::exchange(hasEnded, true)) return;
  for (const Ref<ParticleSystem>& particles : _particles) {
    if (particles) particles->Stop();
  }
  SoundManager::PlaySound("phase_buttonpress", true);
  Destroy(node(), LINGER_SECONDS);
}

// Each limb inside counts by itself, also while the set is put away.
void PhaseSaberController::Cut(Collider& other) const {
  if (!pw || !pw->weapon()) return;
  const WeaponUpgradeLevel& row = pw->weaponUpgrade();
  // Damage of 10 at a step of 0.02 s gives 10 × 0.02 × 6 = 1.2 for each call.
  const float share = Time::fixedDeltaTime() * DAMAGE_RATE;
  if (auto* block = other.node().GetComponent<Destructible>()) {
    block->ApplyDamage(pw->GetDestructibleDamage(*block) * share, row.tierNumber);
  }
  if (other.node().tag().find("Zombie") == std::string::npos) return;
  Zombie* zombie = Zombie::FindParentZombie(other.node());
  if (zombie && !zombie->IsDead()) zombie->TakeDamage(row.damage * share, row.tierNumber, true);
}

}  // namespace sv
