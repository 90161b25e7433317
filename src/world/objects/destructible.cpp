/*
 * Takes a block from its starting hit points through hits to its break. Contacts and weapons all
 * end in the one-argument ApplyDamage, which lowers hp, wakes the building group, starts the flash
 * and calls Kill when nothing is left. Kill releases the pieces, pays, hides the block and drops
 * its joints, while the node itself stays. Start must have run before damage counts properly,
 * since it sets hp and the gates that OnUpdate compares against. Sound clocks are shared between
 * blocks so that a collapse does not play everything at once. DamageOnVelocity feeds the same path
 * when a body moves or lands too fast.
 */
#include "world/objects/destructible.h"

#include <algorithm>

#include "core/pool/particle_pool.h"
#include "economy/coins_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_block.h"
#include "liveops/missions/mission_tracker.h"
#include "run/course/level_manager.h"
#include "run/display/damage_mover.h"
#include "run/level_controller.h"
#include "ui/sound/sound_manager.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"
#include "world/enemies/health_bar.h"
#include "world/enemies/zombie.h"
#include "world/objects/building_manager.h"
#include "world/objects/collected_coin.h"

namespace sv {
namespace {

constexpr float FLASH_SECONDS = 0.1f;
/// The pieces of a broken block fly forwards and up, and spin.
constexpr Vec2 PIECE_IMPULSE_MIN{1, 1};
constexpr Vec2 PIECE_IMPULSE_MAX{55, 10};
constexpr float PIECE_SPIN = 600;
constexpr Vec2 CENTRE_OF_MASS_SPREAD{0.5f, 0.3f};
constexpr float SPAWN_LIFT = 0.1f;
/// A block that takes hits knocks at most this often, and any two blocks so far apart.
constexpr float HIT_SOUND_GAP = 0.35f;
constexpr float SHARED_HIT_SOUND_GAP = 0.08f;

/// Blocks that break together make one sound.
struct KillSoundClock {
  // Holds the time from which the next break may be heard, not the time of the last one:
  // PlayKillSound stores the current time plus a random gap.
  float lastSoundTime = 0;
};

float& lastSoundTime() { return Global<KillSoundClock>().lastSoundTime; }

/// Knocks are only heard, so they draw from a stream of their own and leave the game's as it was.
struct HitSoundClock {
  float nextSoundTime = 0;
  RandomStream random;
};

HitSoundClock& hitSoundClock() { return Global<HitSoundClock>(); }

// Factor for a place on the course, either for coins or for difficulty. Without a level controller
// it is 1, so values stay as authored.
float ScaleAt(const Transform& place, bool isCoinScale) {
  LevelController* levels = LevelController::instance();
  if (!levels) return 1;
  return isCoinScale ? levels->CalculateCoinRewardScaleAtTransform(place)
                     : levels->CalculateCurrentDifficultyScale(place);
}

}  // namespace

SV_COMPONENT(Destructible);
SV_COMPONENT(BlockParts);
SV_COMPONENT(BlockParticles);
SV_COMPONENT(DamageOnVelocity);

void Destructible::Describe(Fields& fields) {
  fields("maxDamage", maxDamage);
  fields("baseMaxDamage", baseMaxDamage);
  fields("ishpScaled", ishpScaled);
  fields("doubleHp", doubleHp);
  fields("mass", mass);
  fields("isMassScaled", isMassScaled);
  fields("linearDrag", linearDrag);
  fields("angularDrag", angularDrag);
  fields("randomizeCoM", randomizeCoM);
  fields("hitForce", hitForce);
  fields("matType", matType);
  fields("immunity", immunity);
  fields("killSounds", killSounds);
  fields("hitSounds", hitSounds);
  fields("spawnOnDeath", spawnOnDeath);
  fields("reward", reward);
  fields("dropChance", dropChance);
  fields("rewardFX", rewardFX);
  fields("collectedCoin", collectedCoin);
  fields("runChestValue", runChestValue);
  fields("damageCost", damageCost);
  fields("damageStagesEnabled", damageStagesEnabled);
  fields("damagePrefabs", damagePrefabs);
  fields("healthBar", healthBar);
  fields("hitColor", hitColor);
  fields("allowBuildingJoints", allowBuildingJoints);
}

void Destructible::OnCreate() {
  _isDead = false;
  _sprite = node().GetComponent<SpriteRenderer>();
  if (Body* body = thisRigid2D()) body->SetGravityScale(1);
}

Body* Destructible::thisRigid2D() {
  // The flag, not the reference, records that the search was done, so a block without a body is
  // not searched again on every call. A body added after the first call is therefore not noticed.
  if (!_hasLookedUpBody) {
    _hasLookedUpBody = true;
    _body = node().GetComponent<Body>();
  }
  return _body.get();
}

Vec2 Destructible::BodyPosition() {
  Body* body = thisRigid2D();
  return body ? body->position() : transform().position();
}

void Destructible::Start() {
  // Scaling needs both the flag and a base value, and doubleHp counts only in this branch. A base
  // of 3 at difficulty 1.5 with doubleHp gives 9; otherwise maxDamage is used as authored.
  if (ishpScaled && baseMaxDamage) {
    maxDamage = hp = baseMaxDamage->Value() * ScaleAt(transform(), false) * (doubleHp ? 2 : 1);
  } else {
    hp = maxDamage;
  }
  Body* body = thisRigid2D();
  // The body's own mass holds unless a mass variable replaces it.
  float m = body ? body->mass() : 1;
  if (mass) m = mass->Value() * (isMassScaled ? ScaleAt(transform(), false) : 1);
  if (body && linearDrag) body->SetDrag(linearDrag->Value());
  if (body && angularDrag) body->SetAngularDrag(angularDrag->Value());

  if (damageStagesEnabled) {
    for (int i = 0; i < DAMAGE_STAGES; ++i) {
      // Gates lie at a quarter, a half and three quarters of maxDamage, so maxDamage must be final
      // by now. For 8 hit points they are 2, 4 and 6.
      damageGates[i] = maxDamage * 0.25f * static_cast<float>(i + 1);
      if (i < static_cast<int>(damagePrefabs.size()) && damagePrefabs[i]) {
        damageStages[i] = Instantiate(*damagePrefabs[i], {.parent = &node()});
      }
    }
  }
  if (!body) return;
  body->SetMass(m * Random::Range(0.98f, 1.03f));
  if (!randomizeCoM) return;
  if (Collider* collider = node().GetComponentInChildren<Collider>()) {
    const Rect box = collider->bounds();
    const Vec2 point{Random::Range(box.min.x, box.max.x), Random::Range(box.min.y, box.max.y)};
    const Vec2 local = transform().ToLocal(point);
    // Scaling the local point pulls it towards the node's origin, so the balance varies without
    // reaching the edge of the box: a local (0.8, 1) becomes (0.4, 0.3).
    body->SetCenterOfMass({local.x * CENTRE_OF_MASS_SPREAD.x, local.y * CENTRE_OF_MASS_SPREAD.y});
  }
}

// A block that the level switched off and on again goes on flashing and cracking.
void Destructible::OnEnable() { AddToUpdater(this); }

void Destructible::OnDisable() { RemoveUpdater(this); }

void Destructible::OnTouched(const Contact& contact) {
  if (_isDead) return;
  const std::string& tag = contact.other.node().tag();
  if (tag == "Lance") {
    const Boulder* boulder = Boulder::Instance();
    // A lance breaks the block only during a slam, yet its touch wakes the building either way.
    if (boulder && boulder->motor().isSlamming) ApplyDamage(MAX_DAMAGE);
    return ActivateBuildingGroup();
  }
  // The first touch is treated like a continuing one, so damage starts at the moment of contact.
  OnTouching(contact);
}

// The boulder's damage is a rate: it is dealt on every step of the contact.
void Destructible::OnTouching(const Contact& contact) {
  if (_isDead) return;
  const std::string& tag = contact.other.node().tag();
  Boulder* boulder = Boulder::Instance();
  if (!boulder) return;
  if (tag == "Player") {
    const bool isSlamming = boulder->motor().isSlamming;
    if (isSlamming || boulder->isPowerBallActive()) {
      ApplyDamage(MAX_DAMAGE);
      // Reached for a slam but not for a power ball alone, so only slams are reported to the
      // building.
      if (isSlamming && buildingManager) buildingManager->SlamIntoBuilding();
    } else {
      // Damage per second times the physics step: at 50 a second and a step of 0.02 s, one step
      // takes 1 hit point.
      ApplyBoulderDamage(Time::fixedDeltaTime());
    }
    // Needs no check for a block that has just broken, because ApplyDamage ignores a dead one.
    if (boulder->cannonDamageTimeLeft > 0) ApplyDamage(MAX_DAMAGE);
    ActivateBuildingGroup();
  } else if (tag == "EnemyBoulder") {
    // The enemy boulder deals the damage computed from the Boulder instance, and so has no
    // strength of its own here.
    ApplyBoulderDamage(Time::fixedDeltaTime());
    ActivateBuildingGroup();
  }
}

void Destructible::ApplyDamage(float damage, int damageTier) { ApplyDamage(DamageRule::Apply(damage, damageTier)); }

void Destructible::ApplyBoulderDamage(float duration) {
  const Boulder* boulder = Boulder::Instance();
  if (boulder) ApplyDamage(boulder->ComputeDestructibleDamage() * duration);
}

void Destructible::ApplyDamage(float damage) {
  if (_isDead) return;
  hasBeenDamaged = true;
  hp -= damage;
  Body* body = thisRigid2D();
  // Pushes forwards and half as strongly up: a hitForce of 10 gives an impulse of (10, 5).
  if (hitForce && body) body->AddImpulse({hitForce->Value(), 0.5f * hitForce->Value()});
  ActivateBuildingGroup();
  SetColor(hitColor);
  flashTimer = FLASH_SECONDS;
  resetFlash = true;
  OnDamage();
  // Leaving here means the killing hit makes no knock and brings up no health bar. Both belong to
  // a block that survives.
  if (hp <= 0) return Kill();
  PlayHitSound();
  // The flag is set on the first hit survived, whether or not a bar is configured, so later hits
  // do not add another.
  if (!std::exchange(_hasSpawnedHealthBar, true) && healthBar) {
    if (Node* bar = ParticlePool::InstantiateObject(healthBar, transform().position())) {
      if (auto* blockBar = bar->GetComponent<DestructibleHPBar>()) blockBar->myDestructible = this;
    }
  }
}

void Destructible::Kill() {
  if (_isDead) return;
  // Has to come before the renderers and colliders below are switched off. The pieces are children
  // of this node until they are moved out, and would otherwise be hidden and made non-solid along
  // with it.
  BreakIntoParts();
  PlayKillSound();
  PayReward();
  for (SpriteRenderer* sprite : node().GetComponentsInChildren<SpriteRenderer>(Include::Inactive)) {
    sprite->SetEnabled(false);
  }
  for (Collider* collider : node().GetComponentsInChildren<Collider>(Include::Inactive)) collider->SetEnabled(false);
  if (LevelController* levels = LevelController::instance()) levels->IncrementBoxKillCount(*this);
  if (matType == MaterialType::Wood) MissionTracker::NotifyTracker(MissionTracker::TRACKING_DESTROYCRATES_KEY);
  if (spawnOnDeath) ParticlePool::InstantiateObject(spawnOnDeath, transform().position() + Vec2(0, SPAWN_LIFT));
  for (const Ref<Joint>& joint : jointReferences) {
    if (!joint) continue;
    // Switched off before being destroyed, so that the hold ends without depending on when Destroy
    // takes effect.
    joint->SetEnabled(false);
    Destroy(*joint);
  }
  jointReferences.clear();
  for (const Ref<Node>& stage : damageStages) {
    if (stage) stage->SetActive(false);
  }
  // Set before OnDie, so an override already sees the block as dead.
  _isDead = true;
  OnDie();
}

void Destructible::BreakIntoParts() {
  if (const auto* parts = node().GetComponent<BlockParts>()) {
    for (const Ref<Node>& piece : parts->blockParts) {
      if (!piece) continue;
      // Moves the piece up beside the block, out of reach of what Kill does to the block's
      // children.
      piece->SetParent(node().parent());
      piece->SetActive(true);
      if (Body* body = piece->GetComponent<Body>()) {
        body->AddImpulse({Random::Range(PIECE_IMPULSE_MIN.x, PIECE_IMPULSE_MAX.x),
                          Random::Range(PIECE_IMPULSE_MIN.y, PIECE_IMPULSE_MAX.y)});
        body->SetDrag(Random::Range(0.01f, 0.05f));
        body->SetSpin(Random::Range(-PIECE_SPIN, PIECE_SPIN));
      }
      const LevelController* levels = LevelController::instance();
      Zombie* rider = piece->GetComponentInChildren<Zombie>();
      // A zombie carried on a piece is handed to the current level's list, as it no longer sits
      // under this block.
      if (rider && levels && levels->currentLevelManager)
        levels->currentLevelManager->globalZombies.emplace_back(rider);
    }
  }
  if (const auto* particles = node().GetComponent<BlockParticles>(); particles && !particles->particleNames.empty()) {
    for (size_t i = 0; i < particles->blockParticles.size(); ++i) {
      const Ref<Node>& marker = particles->blockParticles[i];
      if (!marker) continue;
      // Names repeat when there are more markers than names: five markers with two names use 0, 1,
      // 0, 1, 0. The check for an empty list above also keeps this from dividing by zero.
      const std::string& path = particles->particleNames[i % particles->particleNames.size()];
      if (Node* burst = ParticlePool::InstantiateParticles(path, marker->transform().position(),
                                                           marker->transform().rotation())) {
        burst->transform().SetLocalScale(marker->transform().localScale());
      }
    }
  }
}

void Destructible::PlayKillSound() {
  if (Time::time() < lastSoundTime()) return;
  if (killSounds.empty()) {
    Log::Warning("[Destructible] PlayKillSound - No kill sounds set.");
  } else {
    SoundManager::PlaySound(Random::Pick(killSounds), true);
  }
  // Moved on even when no sound was set, which holds the warning to the same pace as the sounds.
  lastSoundTime() = Time::time() + Random::Range(0.05f, 0.2f);
}

void Destructible::PlayHitSound() {
  const float now = Time::time();
  HitSoundClock& clock = hitSoundClock();
  // Both clocks must have run out. After a knock at 10.0 s this block waits until 10.35, while
  // another may knock from 10.08.
  if (hitSounds.empty() || now < _nextHitSoundTime || now < clock.nextSoundTime) return;
  const std::string& name = hitSounds[clock.random.Range(0, static_cast<int>(hitSounds.size()))];
  SoundManager::PlaySound(name, clock.random.Range(0.8f, 1.2f));
  _nextHitSoundTime = now + HIT_SOUND_GAP;
  clock.nextSoundTime = now + SHARED_HIT_SOUND_GAP;
}

bool Destructible::RewardPays(uint32_t bits, float dropChance) {
  // The draw takes in both ends of [0, 1]: a chance of 0 pays on every draw, a chance of 1 on the top one alone.
  constexpr float TOP = 0xFFFFFF;
  // Dropping 8 bits leaves 24, which a float holds exactly, so the top draw comes out as exactly
  // 1. The chance acts as a threshold: at 0.2 about four draws in five pay.
  return static_cast<float>(bits >> 8) / TOP >= dropChance;
}

void Destructible::PayReward() {
  // The draw comes first in the condition, so each break takes one number from the game's stream
  // even when there is no rewardFX. Without rewardFX nothing is paid, whatever the draw.
  if (RewardPays(Random::stream().Next(), dropChance) && rewardFX) {
    const Boulder* boulder = Boulder::Instance();
    const double amount = static_cast<double>(reward ? reward->Value() : 0) *
                          (boulder ? boulder->coinPickupMultiplier : 1) * ScaleAt(transform(), true);
    // Rounded once, after all factors, and the same number goes to the wallet, the label and the
    // coin. A reward of 5 at 1.5 and 1.3 makes 9.75, so 10 coins.
    const int coins = RoundToInt(amount);
    if (CoinsController* wallet = CoinsController::instance()) {
      wallet->AddRewardCoins(coins, CoinsController::RewardCoinSource::Destructible);
    }
    const Vec2 at = BodyPosition();
    if (Node* label = ParticlePool::InstantiateObject(rewardFX, at)) {
      if (auto* text = label->GetComponentInChildren<TextBlock>()) text->SetText(std::to_string(coins));
    }
    if (collectedCoin) {
      if (Node* coin = ParticlePool::InstantiateObject(collectedCoin, at)) {
        if (auto* flying = coin->GetComponent<CollectedCoin>()) {
          // The wallet has its coins already. The run chest value travels with this coin and is
          // added when the coin dies.
          flying->Setup(coins, runChestValue ? runChestValue->Value() : 0);
        }
      }
    }
  }
  // Independent of the draw above: under a property damage goal the cost is shown even when the
  // block pays nothing.
  const LevelController* levels = LevelController::instance();
  if (levels && levels->currentLevelManager && levels->currentLevelManager->goal == LevelGoal::PropertyDamage) {
    if (Node* number = ParticlePool::InstantiateObject("FX/DamageFly", BodyPosition())) {
      if (auto* mover = number->GetComponent<DamageMover>()) mover->SetDamage(damageCost);
    }
  }
}

void Destructible::SetDynamic() {
  if (Body* body = thisRigid2D()) body->SetType(BodyType::Dynamic);
}

bool Destructible::IsImmune(DamageType type) const { return std::ranges::find(immunity, type) != immunity.end(); }

void Destructible::ActivateBuildingGroup() {
  if (buildingManager) buildingManager->ActivateChildren(true);
}

void Destructible::AddNewJointReference(Joint& joint) { jointReferences.emplace_back(joint); }

void Destructible::RefreshJoints() {
  for (const Ref<Joint>& joint : jointReferences) {
    if (!joint) continue;
    joint->SetEnabled(false);
    joint->SetEnabled(true);
  }
}

void Destructible::SetColor(Color colour) {
  // White means no tint, so it is turned into a clear overlay; passed on as it is, it would be a
  // flash colour itself.
  if (_sprite) _sprite->SetFlash(colour == Color::White() ? Color::Clear() : colour);
}

void Destructible::OnUpdate() {
  flashTimer -= Time::deltaTime();
  // resetFlash limits the reset to once per flash, as the timer goes on falling below zero.
  // Another hit restarts the full 0.1 s.
  if (flashTimer <= 0 && resetFlash) {
    SetColor(Color::White());
    resetFlash = false;
  }
  for (int i = 0; i < DAMAGE_STAGES; ++i) {
    // Compares damage taken, not hit points left. With 8 in all and 3.5 left, 4.5 is past the
    // gates at 2 and 4, so two stages show. Where stages are disabled the references are empty and
    // nothing happens.
    if (maxDamage - hp > damageGates[i] && damageStages[i] && !damageStages[i]->activeSelf()) {
      damageStages[i]->SetActive(true);
    }
  }
}

void BlockParts::Describe(Fields& fields) { fields("blockParts", blockParts); }

void BlockParticles::Describe(Fields& fields) {
  fields("blockParticles", blockParticles);
  fields("particleNames", particleNames);
}

void DamageOnVelocity::Describe(Fields& fields) {
  fields("triggerOnCollision", triggerOnCollision);
  fields("velocityThreshold", velocityThreshold);
}

void DamageOnVelocity::OnCreate() {
  _rigidbody = node().GetComponent<Body>();
  destructible = node().GetComponent<Destructible>();
  if (!_rigidbody || !destructible) Log::Error("Damage On Velocity script attached to object with no destructible!!");
  // Read once, so later changes to the variable have no effect here. With no variable the limit
  // stays at UNLIMITED.
  if (velocityThreshold) _velocityThreshold = velocityThreshold->Value();
}

// Once culled and back, it goes on checking.
void DamageOnVelocity::OnEnable() { AddToUpdater(this); }

void DamageOnVelocity::OnDisable() { RemoveUpdater(this); }

void DamageOnVelocity::OnTouched(const Contact& contact) {
  if (contact.other.node().tag() != "Hill") return;
  _impactSpeed = Length(contact.relativeVelocity);
  CheckVelocityAndDamage(true);
}

void DamageOnVelocity::CheckVelocityAndDamage(bool isCollision) {
  // OnTouched passes true and the fixed update passes false, so triggerOnCollision lets exactly
  // one of them through. It also stops here when the body or the block is missing, or once the
  // damage has been dealt.
  if (_hasDamaged || isCollision != triggerOnCollision || !_rigidbody || !destructible) return;
  // At the first touch the body has already bounced: a landing is judged by the speed it hit with.
  const float speed = isCollision ? std::max(_impactSpeed, _rigidbody->speed()) : _rigidbody->speed();
  // A speed equal to the threshold is enough to break the block.
  if (speed < _velocityThreshold) return;
  destructible->ApplyDamage(DamageRule::DESTROY_DAMAGE);
  _hasDamaged = true;
}

}  // namespace sv
