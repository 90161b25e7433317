/*
 * Rolls a thrown disc down the hill and grinds what it touches until its time or its damage budget
 * runs out. The disc owns the motion, the looks and both budgets; a trigger below it holds the
 * colliders in reach and hits them at a fixed rate. The two meet through events: after each tick
 * the trigger reports the damage dealt, and the disc takes it off its budget. Whichever budget
 * ends first leads to Kill.
 */
#include "weapons/kinds/melee/disc_blade.h"

#include <algorithm>
#include <cmath>

#include "core/pool/particle_pool.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/boulder/boulder.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {

SV_COMPONENT(DiscBlade);
SV_COMPONENT(DiscBladeTrigger);

void DiscBlade::Describe(Fields& fields) {
  fields("targetTorque", targetTorque);
  fields("maxAngVelocity", maxAngVelocity);
  fields("launchDirection", launchDirection);
  fields("ticksPerSecond", ticksPerSecond);
  fields("percentDamagePerTick", percentDamagePerTick);
  fields("spriteRenderer", spriteRenderer);
  fields("bloodTrail", bloodTrail);
  fields("upgradeVisuals", upgradeVisuals);
}

// Must run before Start, which turns the damage and the lifetime copied here into the disc's
// budgets.
void DiscBlade::OnSetBaseWeapon() {
  _shot = FiredShot::Of(*this);
  if (!_shot.isLoaded) return;
  _lifetime = weaponUpgrade().duration;
  _level = weapon()->level();
}

void DiscBlade::Start() {
  if (!_shot.isLoaded) Log::Error("[DiscBlade] {} was thrown by no weapon", node().name());
  // The weapon's damage is a total for the whole disc, not for each hit.
  _totalDamageLeft = _shot.damage;
  _rigidbody = node().GetComponent<Body>();
  // Stops at the first child that holds a trigger, so a second zone would not count against the
  // budget.
  for (Node* child : node().children()) {
    if (auto* zone = child->GetComponentInChildren<DiscBladeTrigger>()) {
      _trigger = zone;
      break;
    }
  }
  if (DiscBladeTrigger* zone = _trigger.get()) {
    zone->EventDealDamage.Subscribe(this, &DiscBlade::OnDealDamage);
    zone->EventDealDamageType.Subscribe(this, &DiscBlade::OnDealDamageType);
  }
  if (bloodTrail) bloodTrail->Stop();
  _totalLifeLeft = _lifetime;
  Launch();
}

void DiscBlade::OnDestroy() {
  if (DiscBladeTrigger* zone = _trigger.get()) {
    zone->EventDealDamage.Unsubscribe(this);
    zone->EventDealDamageType.Unsubscribe(this);
  }
}

void DiscBlade::Launch() {
  // Comes before the body check, so that the disc has its look even when it cannot be thrown.
  UpgradeVisuals();
  if (!_rigidbody) return Log::Error("[DiscBlade] {} has no body", node().name());
  const Boulder* boulder = Boulder::Instance();
  _rigidbody->SetVelocity((boulder ? boulder->rigid2d().velocity() : Vec2{}) + launchDirection);
}

void DiscBlade::FixedUpdate() {
  // The limit holds for spin in either direction; beyond it no torque is added, but nothing brakes
  // the disc either.
  if (!_rigidbody || std::abs(_rigidbody->spin()) >= maxAngVelocity) return;
  _currentTorque = std::min(targetTorque, _currentTorque + targetTorque * Time::fixedDeltaTime());
  // Clockwise, so that it rolls forward, down the hill.
  _rigidbody->AddTorque(-_currentTorque);
}

void DiscBlade::Update() {
  if (spriteRenderer && _rigidbody) spriteRenderer->transform().Rotate(_rigidbody->spin());
  _totalLifeLeft -= Time::deltaTime();
  if (_totalLifeLeft <= 0) Kill();
}

void DiscBlade::Kill() {
  // The lifetime and the damage can both run out before the node is gone; the flag keeps the
  // explosion and its sound to one.
  if (std::exchange(_isKilled, true)) return;
  ParticlePool::InstantiateParticles("FX/ExplosionSmall", transform().position());
  SoundManager::PlaySound("explosion_small", true);
  Destroy(node());
}

void DiscBlade::OnDealDamage(float damage) {
  // With a budget of 100 and 20 a tick, two held targets cost 40 each time, so the third tick ends
  // the disc. That tick is still dealt in full, past the budget.
  _totalDamageLeft -= damage;
  if (damage > 0) SoundManager::PlaySound("stab", true);
  if (_totalDamageLeft <= 0) Kill();
}

void DiscBlade::OnDealDamageType(DiscBladeTrigger::HitEntityType type) {
  if (type != DiscBladeTrigger::HitEntityType::Zombie) return;
  if (spriteRenderer && _upgradeSpriteOnZombieHit) spriteRenderer->SetSprite(_upgradeSpriteOnZombieHit);
  if (bloodTrail) {
    bloodTrail->transform().SetRotation(0);
    bloodTrail->SetEmitting(true);
    bloodTrail->Play();
  }
}

void DiscBlade::UpgradeVisuals() {
  for (const UpgradeVisuals::UpgradeVisual& look : upgradeVisuals) {
    // No early exit: the last entry whose gate is reached wins, so the list must run from low
    // gates to high. With gates 0, 3 and 6, a disc of level 4 ends up with the look of gate 3.
    if (look.levelGate > _level) continue;
    if (spriteRenderer) spriteRenderer->SetSprite(look.spriteSwap);
    _upgradeSpriteOnZombieHit = look.spriteOnZombieHit;
  }
}

void DiscBladeTrigger::Describe(Fields& /*fields*/) {}

void DiscBladeTrigger::Start() {
  _blade = node().GetComponentInParent<DiscBlade>();
  DiscBlade* blade = _blade.get();
  if (!blade) return Log::Error("[DiscBladeTrigger] {} is in no disc", node().name());
  _damagePerTick = blade->damagePerTick();
  // 4 ticks a second give an interval of 0.25 s; zero or less falls back to one second instead of
  // dividing by it.
  _tickInterval = blade->ticksPerSecond > 0 ? 1 / blade->ticksPerSecond : 1;
  _timeToNextTick = _tickInterval;
}

void DiscBladeTrigger::OnEntered(Collider& other) {
  // Holds the node's first collider, whichever one entered, so a node with several is listed once.
  // Separate nodes are listed separately: two of them under one zombie hit it twice a tick.
  Collider* first = other.node().GetComponent<Collider>();
  if (!first) return;
  if (std::ranges::none_of(inColliders, [first](const Ref<Collider>& held) { return held.get() == first; })) {
    inColliders.emplace_back(first);
  }
}

void DiscBladeTrigger::OnExited(Collider& other) {
  Collider* first = other.node().GetComponent<Collider>();
  std::erase_if(inColliders, [first](const Ref<Collider>& held) { return held.get() == first; });
}

void DiscBladeTrigger::Update() {
  if (!_blade) return;
  _timeToNextTick -= Time::deltaTime();
  if (_timeToNextTick >= 0) return;
  // Adding the interval instead of resetting it carries the overshoot along: at 0.25 s, a timer at
  // -0.1 restarts at 0.15. After a long frame it catches up by one tick per frame.
  _timeToNextTick += _tickInterval;
  Tick();
}

void DiscBladeTrigger::Tick() {
  DiscBlade* blade = _blade.get();
  const int tier = blade ? blade->tierNumber() : 0;
  float sum = 0;
  // A hit can destroy what a later entry belongs to: the list is read by reference each time.
  for (size_t i = 0; i < inColliders.size(); ++i) {
    Collider* collider = inColliders[i].get();
    if (!collider) continue;
    if (Zombie* zombie = collider->node().GetComponentInParent<Zombie>()) {
      zombie->TakeDamage(_damagePerTick, tier, true);
      sum += _damagePerTick;
      EventDealDamageType.Raise(HitEntityType::Zombie);
    }
    // Read again because the hit or its event may have emptied this entry or shortened the list,
    // leaving the earlier pointer stale.
    collider = inColliders.size() > i ? inColliders[i].get() : nullptr;
    if (!collider) continue;
    if (Destructible* block = collider->node().GetComponentInParent<Destructible>()) {
      block->ApplyDamage(_damagePerTick, tier);
      sum += _damagePerTick;
      EventDealDamageType.Raise(HitEntityType::Destructible);
    }
  }
  // Raised once, after the loop, because it can kill the disc; the remaining entries still get
  // their hit. It is raised with 0 when nothing was hit, which costs no budget and plays no sound.
  EventDealDamage.Raise(sum);
}

}  // namespace sv
