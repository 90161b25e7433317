/*
 * Carries a burning rock from launch to removal as a state machine stepped in FixedUpdate. Init
 * launches it, Flying waits for a contact or the fuse, Dead bursts it and stops its flames, and
 * Finished waits for the rest to fade before the node goes. OnSetBaseWeapon has to come first,
 * since it finds the body and takes the shot's numbers. OnTouched deals the damage but only marks
 * the rock Dead; the burst follows in the next FixedUpdate.
 */
#include "weapons/kinds/launchers/fireball_projectile_controller.h"

#include "core/pool/particle_pool.h"
#include "core/tunables/variables.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "liveops/missions/mission_tracker.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon.h"
#include "world/boulder/boulder.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {

SV_COMPONENT(FireballProjectileController);

namespace {

constexpr std::string_view FIRE_FX = "FX/ParticlesDamageFire";

}  // namespace

void FireballProjectileController::FlameColors::Describe(Fields& fields) {
  fields("levelGate", levelGate);
  fields("rockColor", rockColor);
  fields("colors", colors);
}

void FireballProjectileController::Describe(Fields& fields) {
  fields("spriteParent", _spriteParent);
  fields("rockSprite", _rockSprite);
  fields("rotationSpeed", _rotationSpeed);
  fields("explosionPrefab", explosionPrefab);
  fields("fireballVelocity", fireballVelocity);
  fields("colors", _colors);
  fields("flames", _flames);
  fields("fx", fx);
}

void FireballProjectileController::OnSetBaseWeapon() {
  state = State::Init;
  _hasDoneExplosion = false;
  _rb = node().GetComponent<Body>();
  _shot = FiredShot::Of(*this);
  if (!_rb) Log::Error("[FireballProjectileController] {} has no body", node().name());
  // Without a weapon the level counts as 0, so a look gated at 1 or higher is passed over.
  const int level = weapon() ? weapon()->level() : 0;
  // Looks are applied in list order and the last one reached stays. With gates 1, 4 and 8 at level
  // 5, the second wins; the list must rise by gate for that to be the highest.
  for (const FlameColors& tint : _colors) {
    if (tint.levelGate > level) continue;
    if (_flames) {
      // A local gradient is changed here; the particles get it only through SetColorOverLife
      // below.
      Gradient flames = _flames->colorOverLife();
      if (tint.colors.size() < flames.keys.size()) {
        Log::Warning("[FireballProjectileController] Tint from level {} has {} colours for {} flame keys",
                     tint.levelGate, tint.colors.size(), flames.keys.size());
      }
      // Stops at the shorter list: 2 colours for 4 keys recolour keys 0 and 1 and leave 2 and 3 as
      // they were.
      for (size_t j = 0; j < flames.keys.size() && j < tint.colors.size(); ++j) {
        // The gradient's alpha stays: only the colour is swapped.
        const float alpha = flames.keys[j].color.a;
        flames.keys[j].color = tint.colors[j];
        flames.keys[j].color.a = alpha;
      }
      _flames->SetColorOverLife(flames);
    }
    if (_rockSprite) _rockSprite->SetColor(tint.rockColor);
  }
}

void FireballProjectileController::Update() {
  if (_spriteParent) {
    Transform& spin = _spriteParent->transform();
    spin.SetLocalRotation(spin.localRotation() + _rotationSpeed * Time::deltaTime());
  }
}

void FireballProjectileController::FixedUpdate() {
  const float step = Time::fixedDeltaTime();
  switch (state) {
    case State::Init: Launch(); break;
    case State::Dead: CleanUp(); break;
    case State::Finished: FadeOut(step); break;
    case State::Flying: break;
  }
  // This clock runs in every state, counted from the first step, and serves both the arming and
  // the fuse.
  finishedArming += step;
  if (finishedArming > ARM_SECONDS) armed = true;
  if (finishedArming > FUSE_SECONDS && !_hasDoneExplosion) Detonate();
}

void FireballProjectileController::Launch() {
  state = State::Flying;
  const Boulder* boulder = Boulder::Instance();
  if (!fireballVelocity) Log::Error("[FireballProjectileController] {} has no launch velocity", node().name());
  movementVelocity =
      (boulder ? boulder->rigid2d().velocity() : Vec2{}) + (fireballVelocity ? fireballVelocity->Value() : Vec2{});
  if (!_rb) return;
  _rb->SetType(BodyType::Dynamic);
  _rb->SetVelocity(movementVelocity);
}

void FireballProjectileController::Detonate() {
  if (_hasDoneExplosion) return;
  if (explosionPrefab) {
    ParticlePool::InstantiateObject(explosionPrefab, transform().position(), Random::Range(0.0f, 360.0f));
  }
  SoundManager::PlaySound("rocket_explode", true);
  _hasDoneExplosion = true;
  state = State::Dead;
}

void FireballProjectileController::CleanUp() {
  // After a contact nothing has burst yet and this call does it. After the fuse the burst is
  // already done, and the flag makes the call return at once.
  Detonate();
  for (const Ref<ParticleSystem>& effect : fx) {
    if (effect) effect->SetEmitting(false);
  }
  finishedTimer = 0;
  // Must come after Detonate, which can set the state back to Dead.
  state = State::Finished;
}

void FireballProjectileController::FadeOut(float step) {
  finishedTimer += step;
  // The node lives on for the fading particles, so the body is taken out of the physics and the
  // rock hidden meanwhile.
  if (_rb) _rb->SetSimulated(false);
  if (_rockSprite) _rockSprite->node().SetActive(false);
  if (finishedTimer >= FADE_SECONDS) Destroy(node());
}

void FireballProjectileController::SetSpriteOnFire(Node& target) {
  auto* sprite = target.GetComponent<SpriteRenderer>();
  if (!sprite) return;
  // Scorched: the picture is tinted towards a glowing red for good. The tint, not the flash, so that later hit
  // flashes leave it.
  const float alpha = sprite->color().a;
  sprite->SetColor(Color{1, 0.5f, 0.38f, alpha});
}

void FireballProjectileController::OnTouched(const Contact& contact) {
  // Each hit below that counts sets Dead, so a second contact in the same step does no more
  // damage.
  if (state != State::Flying || !armed) return;
  Node& other = contact.other.node();
  const std::string_view tag = other.tag();
  if (tag == "Zombie") {
    Zombie* zombie = Zombie::FindParentZombie(other);
    if (!zombie) return;
    ParticlePool::InstantiateParticles(FIRE_FX, zombie->transform().position(), 0, &zombie->node());
    // Read before the damage, so that hitting a zombie that was already dead does not count as a
    // kill for the mission.
    const bool wasAlive = !zombie->IsDead();
    if (_shot.isLoaded) zombie->TakeDamage(_shot.damage, _shot.tierNumber, true);
    state = State::Dead;
    if (wasAlive && zombie->IsDead()) {
      MissionTracker::NotifyTracker(MissionTracker::TRACKING_KILLZOMBIE_FLAMETHROWER_KEY);
    }
  } else if (tag == "Hill") {
    ParticlePool::InstantiateParticles(FIRE_FX, contact.point);
    state = State::Dead;
  } else if (tag == "Destructible") {
    ParticlePool::InstantiateParticles(FIRE_FX, other.transform().position(), 0, &other);
    if (auto* block = other.GetComponent<Destructible>()) {
      block->ActivateBuildingGroup();
      if (_shot.isLoaded) block->ApplyDamage(_shot.BlockDamage(block->matType), _shot.tierNumber);
    }
    SetSpriteOnFire(other);
    state = State::Dead;
  }
}

}  // namespace sv
