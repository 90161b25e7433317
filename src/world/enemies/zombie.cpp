/*
 * Runs a zombie from its spawn through clinging to the boulder to its death. OnCreate gathers
 * sprites and bodies, and Start scales health and mass by difficulty, so both must run before
 * damage arrives. Hits go through TakeDamage, which flashes, shows a health bar or leads to
 * SetDead. SetConnected makes and breaks the grip, and OnTouched uses it to chain further zombies
 * on. OnUpdate counts the timers down, while OnFixedUpdate poses the body and lets go of a boulder
 * too far off.
 */
#include "world/enemies/zombie.h"

#include <array>

#include "core/controllers/state_controller.h"
#include "core/pool/particle_pool.h"
#include "economy/coins_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/faults.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/joints/distance_joint.h"
#include "engine/physics/joints/hinge_joint.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/wait.h"
#include "engine/text/text_block.h"
#include "liveops/missions/mission_tracker.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "ui/sound/sound_manager.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_zombie_handler.h"
#include "world/enemies/health_bar.h"
#include "world/enemies/hinge_spring.h"
#include "world/enemies/parent_reference.h"
#include "world/objects/building_manager.h"
#include "world/objects/collected_coin.h"

namespace sv {
namespace {

constexpr float FLASH_SECONDS = 0.05f;
constexpr Vec2 DEATH_KICK{15, 2};
constexpr float CHAIN_LENGTH = 0.005f;

/// The torso's colour, by the level's theme, in a cycle of five.
constexpr std::array THEME_COLOURS = {Color{1, 1, 1, 1}, Color{0.5f, 0, 1, 1}, Color{1, 0.3f, 0, 1},
                                      Color{0, 0.36f, 0, 1}, Color{1, 0, 0.4f, 1}};

Color ThemeColour() {
  const LevelController* levels = LevelController::instance();
  if (!levels || !levels->selectedGameLevel) return THEME_COLOURS[0];
  const int theme = levels->selectedGameLevel->firstSpawn().themeNumber;
  // Theme numbers count from 1 and wrap: theme 1 gives index 0, theme 7 gives Repeat(6, 5) = 1.
  return THEME_COLOURS[static_cast<size_t>(Repeat(static_cast<float>(theme - 1), THEME_COLOURS.size()))];
}

float ValueOr(const std::shared_ptr<FloatVariable>& variable, float fallback) {
  return variable ? variable->Value() : fallback;
}

}  // namespace

SV_COMPONENT(Zombie);

void Zombie::Describe(Fields& fields) {
  fields("healthPoints", healthPoints);
  fields("zombiePartMass", zombiePartMass);
  fields("invincibility", invincibility);
  fields("zombieType", zombieType);
  fields("uprightAngle", uprightAngle);
  fields("uprightForce", uprightForce);
  fields("zombieDisconnectByDistance", zombieDisconnectByDistance);
  fields("destroyZombiesByDistance", destroyZombiesByDistance);
  fields("zombieExplodeChildrenForce", zombieExplodeChildrenForce);
  fields("reward", reward);
  fields("runChestValue", runChestValue);
  fields("collectedCoin", collectedCoin);
  fields("rewardFX", rewardFX);
  fields("deathFX", deathFX);
  fields("healthBar", healthBar);
  fields("setDeadFx", setDeadFx);
  fields("wiggleparts", wiggleparts);
  fields("hitColor", hitColor);
}

// The explicit link wins over the hierarchy, so a part finds its zombie even when it does not sit
// under it.
Zombie* Zombie::FindParentZombie(const Node& part) {
  if (const auto* reference = part.GetComponent<ParentReference>(); reference && reference->parentZombie) {
    return reference->parentZombie.get();
  }
  return part.GetComponentInParent<Zombie>();
}

void Zombie::KillZombie(Zombie* zombieToKill, Vec2 pos) {
  if (zombieToKill) zombieToKill->SetDead(pos);
}

void Zombie::ApplyExplosiveForce(Body* body, Vec2 center, float forceIntensity) {
  if (!body) return;
  body->SetSimulated(true);
  // Normalizing drops the distance, so near and far bodies get the same push, straight away from
  // the center.
  body->AddImpulse(Normalized(body->position() - center) * forceIntensity);
}

void Zombie::ApplyExplosiveForce(Zombie& zombie, Vec2 center, float forceIntensity) {
  ApplyExplosiveForce(zombie.rb(), center, forceIntensity);
}

void Zombie::OnCreate() {
  connected = false;
  _isDead = false;
  _rb = node().GetComponent<Body>();
  for (SpriteRenderer* sprite : node().GetComponentsInChildren<SpriteRenderer>(Include::Inactive)) {
    flashSprites.emplace_back(sprite);
  }
  // Called for its side effect: the list is gathered once, here, and bodies added later are not in
  // it.
  bodyparts();
  if (Node* head = node().Find("z_head")) _headAnimator = head->GetComponent<Animator>();
  for (const Ref<SpriteRenderer>& sprite : flashSprites) {
    if (sprite->node().name() == "z_body") _torso = sprite;
  }
  wiggleoffset = Random::Range(0.0f, 360.0f);
}

Body* Zombie::rb() const { return _rb.get(); }

const std::vector<Ref<Body>>& Zombie::bodyparts() {
  if (!_hasGatheredParts) {
    _hasGatheredParts = true;
    for (Body* body : node().GetComponentsInChildren<Body>(Include::Inactive)) _bodyparts.emplace_back(body);
  }
  return _bodyparts;
}

void Zombie::Start() {
  hp = healthPoints.Value();
  const LevelController* levels = LevelController::instance();
  _currentDifficultyMultiplier = levels ? LevelController::instance()->CalculateCurrentDifficultyScale(transform()) : 1;

  // A constant mass leaves the authored body masses alone. A variable one is given to each part in
  // full, not shared out among them.
  if (!zombiePartMass.UseConstant && zombiePartMass.Variable && zombiePartMass.Value() > 0) {
    SetAllBodyMass(zombiePartMass.Value() * _currentDifficultyMultiplier);
  }
  // With 20 health points and a scale of 1.5 both become 30; the bar divides by maxHp, so it must
  // carry the same scale.
  maxHp = hp = hp * _currentDifficultyMultiplier;
  if (hp <= 0) {
    Log::Error("HP multiplier should be >= 1");
    maxHp = hp = 1;
  }
  if (_headAnimator) _headAnimator->Play("Idle");
  baseColor = ThemeColour();
  ApplyBaseColors();
}

void Zombie::OnEnable() { AddToUpdater(this); }

void Zombie::OnDisable() { RemoveUpdater(this); }

void Zombie::ApplyBaseColors() {
  for (const Ref<SpriteRenderer>& sprite : flashSprites) {
    if (!sprite) continue;
    sprite->SetFlash(Color::Clear());
    sprite->SetColor(sprite == _torso ? baseColor : Color::White());
  }
}

void Zombie::TakeDamage(float damage, int damageTier, bool playHitFlash) {
  TakeDamage(DamageRule::Apply(damage, damageTier), playHitFlash);
}

void Zombie::TakeDamage(float damage, bool playHitFlash) {
  // A fault here is counted and logged, and never reaches the weapon or the boulder that hit.
  Faults::Guard(this, [&] {
    if (hp <= 0 || invincibility > 0) return;
    hp -= damage;
    if (playHitFlash) {
      // A hit during a running flash only renews the timer, so quick hits hold one long flash.
      if (hitTimer <= 0) {
        for (const Ref<SpriteRenderer>& sprite : flashSprites) {
          if (sprite) sprite->SetFlash(hitColor);
        }
      }
      hitTimer = FLASH_SECONDS;
    }
    if (hp <= 0) return KillZombie(this, transform().position());
    // The kill above returns first, so a zombie felled by one blow gets no bar. The flag is set by
    // the first test, whether or not healthBar is there.
    if (!std::exchange(_hasSpawnedHealthBar, true) && healthBar) {
      const Vec2 at = transform().position();
      if (Node* bar = ParticlePool::InstantiateObject(healthBar, at)) {
        if (auto* zombieBar = bar->GetComponent<ZombieHPBar>()) zombieBar->myZombie = this;
      }
    }
  });
}

Routine Zombie::TakeDamageAfterPause(float secsToPause, float damage, Vec2 /*contactPosition*/) {
  // The wait may outlast the zombie, so the reference is tested after it, before the damage is
  // dealt.
  const Ref<Zombie> self = this;
  co_await Seconds(secsToPause);
  if (self) self->TakeDamage(damage, true);
}

// A reward of 10 with a pickup multiplier of 2 and a level scale of 1.5 pays 30. A missing boulder
// or level counts as 1.
int Zombie::ComputeReward() const {
  const Boulder* boulder = Boulder::Instance();
  LevelController* levels = LevelController::instance();
  const double amount = static_cast<double>(reward.Value()) * (boulder ? boulder->coinPickupMultiplier : 1) *
                        (levels ? levels->CalculateCoinRewardScaleAtTransform(transform()) : 1);
  return ToInt(amount);
}

void Zombie::ShowReward(int amount) {
  if (!rewardFX || !runChestValue || !collectedCoin) return;
  const Vec2 at = transform().position();
  if (Node* coin = ParticlePool::InstantiateObject(collectedCoin, at)) {
    if (auto* flying = coin->GetComponent<CollectedCoin>()) flying->Setup(amount, runChestValue->Value());
  }
  if (Node* label = ParticlePool::InstantiateObject(rewardFX, at)) {
    if (auto* text = label->GetComponentInChildren<TextBlock>()) text->SetText(std::to_string(amount));
  }
}

void Zombie::SetDead(Vec2 pos) {
  if (_isDead) return;
  hp = 0;
  // Set before the effects and rewards below, so that a second call during or after them cannot
  // pay the coins or count the kill again.
  _isDead = true;
  for (ParticleSystem* particles : node().GetComponentsInChildren<ParticleSystem>()) {
    particles->Stop();
    particles->node().SetActive(false);
  }
  const int amount = ComputeReward();
  ShowReward(amount);
  if (deathFX) ParticlePool::InstantiateObject(deathFX, transform().position());
  // Must come before the explosion: letting go puts the head on the Zombies layer, and
  // ExplodeAllBodyParts then moves it to HillOnly with the rest.
  SetConnected(false);
  ExplodeAllBodyParts(pos);
  if (_headAnimator) _headAnimator->Play("Idle");
  SoundManager::PlayRandomSquishSound();
  if (LevelController* levels = LevelController::instance()) levels->IncrementZombieKillCount();
  MissionTracker::NotifyTracker(MissionTracker::TRACKING_KILLZOMBIE_KEY);
  if (CoinsController* coins = CoinsController::instance()) {
    coins->AddRewardCoins(amount, CoinsController::RewardCoinSource::Zombie);
  }
  // With the flag the body parts stay visible as they fly apart; without it they vanish at once.
  if (setDeadFx) {
    ParticlePool::InstantiateParticles("FX/ParticlesKill", transform().position());
  } else {
    for (SpriteRenderer* sprite : node().GetComponentsInChildren<SpriteRenderer>()) sprite->SetEnabled(false);
  }
}

// Returns the state after the call, not whether it changed. A request to cling while
// cantConnectTime still runs after a release is refused and gives false, and asking for the
// present state does nothing.
bool Zombie::SetConnected(bool c) {
  if (c == connected || (c && cantConnectTime > 0)) return connected;
  connected = c;
  if (_headAnimator) _headAnimator->Play(connected ? "Bite" : "Idle");
  SetAllBodiesToDynamic();
  // The springs go for good on the first grip, so the limbs hang loose from then on, even after a
  // release. Their OnDestroy stops the motors.
  for (HingeSpring* spring : node().GetComponentsInChildren<HingeSpring>(Include::Inactive)) Destroy(*spring);
  SoundManager::PlayRandomZombieSound();

  // The head of a clinging zombie passes through the boulder; once it lets go, it is solid again and keeps to the hill.
  for (const Ref<Body>& part : bodyparts()) {
    if (!part || part->node().name() != "z_head") continue;
    part->node().SetLayer(Layer::Named(connected ? "BoulderZombie" : "Zombies"));
    for (Collider* collider : part->node().GetComponents<Collider>()) collider->SetTrigger(connected);
  }
  Boulder* boulder = Boulder::Instance();
  if (connected) {
    if (boulder) boulder->zombieHandler().AddZombie(*this);
  } else {
    if (boulder) boulder->zombieHandler().RemoveZombie(*this);
    DestroyDistanceJoints();
    cantConnectTime = CANT_CONNECT_INTERVAL;
  }
  return connected;
}

// The joint sits on the zombie that joined later and names the one it hung on, so a release passes
// to that one as well. SetConnected has already cleared connected on this zombie, so the calls
// cannot come round to it again.
void Zombie::DestroyDistanceJoints() {
  for (DistanceJoint* joint : node().GetComponentsInChildren<DistanceJoint>(Include::Inactive)) {
    const Body* other = joint->connectedBody();
    Zombie* holder = other ? FindParentZombie(other->node()) : nullptr;
    if (holder && holder != this) {
      Log::Info("disconnected {}", holder->node().name());
      holder->SetConnected(false);
    }
    // Destroying waits for the end of the frame; the grip must go now.
    joint->SetEnabled(false);
    Destroy(*joint);
  }
}

// Only a clinging zombie recruits others: a second one that touches it grips too and is tied to
// the first one's main body at the point of contact. The dead, the already connected and its own
// parts are passed over.
void Zombie::OnTouched(const Contact& contact) {
  if (!connected || contact.other.node().tag().find("Zombie") == std::string::npos) return;
  Zombie* touched = FindParentZombie(contact.other.node());
  if (!touched || touched == this || touched->IsDead() || touched->connected || !_rb) return;
  Body* part = contact.other.body();
  // One that refuses to cling gets no chain.
  if (!part || !touched->SetConnected(true)) return;
  auto& chain = part->node().AddComponent<DistanceJoint>();
  chain.ConnectAt(*_rb, contact.point);
  chain.SetDistance(CHAIN_LENGTH);
}

void Zombie::ExplodeAllBodyParts(Vec2 center) {
  // Disabled first, because destruction waits for the end of the frame and live joints would hold
  // the parts together against the impulses below.
  for (Joint* joint : node().GetComponentsInChildren<Joint>(Include::Inactive)) {
    joint->SetEnabled(false);
    Destroy(*joint);
  }
  const float force = ValueOr(zombieExplodeChildrenForce, 0);
  for (const Ref<Body>& part : bodyparts()) {
    if (!part) continue;
    part->node().SetLayer(Layer::Named("HillOnly"));
    ApplyExplosiveForce(part.get(), center, force);
    part->AddImpulse(DEATH_KICK);
  }
}

void Zombie::SetAllBodiesToDynamic() {
  for (const Ref<Body>& part : bodyparts()) {
    if (part) part->SetType(BodyType::Dynamic);
  }
}

void Zombie::SetAllBodiesToKinematic() {
  for (const Ref<Body>& part : bodyparts()) {
    if (part) part->SetType(BodyType::Kinematic);
  }
}

void Zombie::SetAllBodyGravity(float gravity) {
  for (const Ref<Body>& part : bodyparts()) {
    if (part) part->SetGravityScale(gravity);
  }
}

void Zombie::SetAllBodyMass(float mass) {
  for (const Ref<Body>& part : bodyparts()) {
    if (part) part->SetMass(mass);
  }
}

void Zombie::ZeroAllVelocities() {
  for (const Ref<Body>& part : bodyparts()) {
    if (!part || part->type() == BodyType::Static) continue;
    part->SetVelocity(Vec2(0));
    part->SetSpin(0);
  }
}

void Zombie::DestroyPartsIfTooFar(Vec2 targetPosition) {
  if (!_isDead || connected || !node().activeInHierarchy()) return;
  const float limit = ValueOr(destroyZombiesByDistance, UNLIMITED);
  for (const Ref<Body>& part : bodyparts()) {
    if (part && part->node().activeSelf() && Distance(part->position(), targetPosition) > limit) {
      part->node().SetActive(false);
    }
  }
}

void Zombie::ActivateBuildingGroup() {
  if (buildingManager) buildingManager->ActivateChildren(true);
}

// At 0.02 s a frame a flash of 0.05 s goes to 0.03, 0.01 and -0.01, and the fourth frame restores
// the colours. hasResetColor makes that happen once per flash instead of in each frame.
void Zombie::OnUpdate() {
  const float dt = Time::deltaTime();
  if (invincibility > 0) invincibility -= dt;
  if (hitTimer > 0) {
    hitTimer -= dt;
    hasResetColor = false;
  } else if (!hasResetColor) {
    ApplyBaseColors();
    hasResetColor = true;
  }
  if (cantConnectTime > 0) cantConnectTime = std::max(cantConnectTime - dt, 0.0f);
}

void Zombie::OnFixedUpdate() {
  const StateController* state = StateController::instance();
  if (!state) return;
  if (state->gameState == StateController::State::GameCompleted ||
      state->gameState == StateController::State::GameOver) {
    // Once the run is over no part stays held as kinematic, so the body can fall.
    return SetAllBodiesToDynamic();
  }
  if (state->gameState != StateController::State::GameRunning || _isDead || !_rb) return;

  if (connected) {
    const Boulder* boulder = Boulder::Instance();
    const float limit = ValueOr(zombieDisconnectByDistance, UNLIMITED);
    // Squares are compared to spare a root: a limit of 5 lets go from a squared distance of 25.
    if (boulder && SqrLength(boulder->rigid2d().position() - _rb->position()) >= limit * limit) SetConnected(false);
    if (connected) Wiggle();
    return;
  }
  if (zombieType == ZombieType::Simple) KeepUpright();
  Wiggle();
}

Body* Zombie::legs() {
  // Found once and kept. With no part of that name the search repeats on each call and gives null.
  if (!_legs) {
    for (const Ref<Body>& part : bodyparts()) {
      if (part && part->node().name() == "z_leg_parent") _legs = part;
    }
  }
  return _legs.get();
}

void Zombie::KeepUpright() {
  Body* standing = legs();
  if (!standing || !uprightAngle || !uprightForce) return;
  // DeltaAngle folds the rotation into -180 to 180, so 350 degrees reads as -10. With an allowance
  // of 15, a tilt of 20 is pushed back and one of 10 is left alone.
  const float tilt = DeltaAngle(0, standing->rotation());
  // Start may have scaled the part masses by the same factor, so the push grows with them.
  const float push = uprightForce->Value() * _currentDifficultyMultiplier;
  if (tilt > uprightAngle->Value()) standing->AddTorqueImpulse(-push);
  if (tilt < -uprightAngle->Value()) standing->AddTorqueImpulse(push);
}

void Zombie::Wiggle() {
  const float t = Time::time();
  // Later parts sway faster: the rate is 15.6 radians a second for the first and 31.2 for the
  // second. The angle runs from -10 to 30 degrees and the shift along x from -0.01 to 0.03.
  for (size_t k = 1; k <= wiggleparts.size(); ++k) {
    const Ref<Node>& part = wiggleparts[k - 1];
    if (!part) continue;
    const float s = std::sin(wiggleoffset + t * 15 * static_cast<float>(k) * 1.04f);
    const float angle = 10 - 20 * s;
    part->transform().SetLocalRotation(angle);
    part->transform().SetLocalPosition({angle / 1000, 0});
  }
}

}  // namespace sv
