/*
 * Runs a coin on the hill from being enabled to being paid out. Enabling resets its state and
 * registers it for updates, which pull it in while the magnet is active and switch it off once the
 * boulder has left it behind. Pickup pays the wallet and the run chest, then hides the picture but
 * leaves the node active. Setup has to follow enabling, because Initialize puts coinsToGive back
 * to the unscaled value. CoinMover is independent of all this and animates a hopping, fading
 * picture.
 */
#include "world/objects/collectible.h"

#include "core/pool/particle_pool.h"
#include "economy/chest/run_chest_controller.h"
#include "economy/coins_controller.h"
#include "engine/prelude.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "run/course/level_segment.h"
#include "run/level_controller.h"
#include "run/levels/level_spawn.h"
#include "ui/sound/sound_manager.h"
#include "world/boulder/boulder.h"
#include "world/objects/collected_coin.h"

namespace sv {

SV_COMPONENT(Collectible);
SV_COMPONENT(CoinMover);

void Collectible::Describe(Fields& fields) {
  fields("hp", hp);
  fields("coins", coins);
  fields("runChestValue", runChestValue);
  fields("magnetRange", magnetRange);
  fields("magnetSpeed", magnetSpeed);
  fields("sprite", sprite);
  fields("fx", fx);
  fields("glow", glow);
}

void Collectible::OnCreate() {
  _trailRenderer = node().GetComponent<TrailRenderer>();
  if (sprite) _spriteRenderer = sprite->GetComponent<SpriteRenderer>();
}

void Collectible::OnEnable() {
  Initialize();
  AddToUpdater(this);
}

void Collectible::OnDisable() { RemoveUpdater(this); }

void Collectible::Initialize() {
  // Without this reset a reused coin would still count as taken, and Pickup would return at once.
  wasTriggered = false;
  // A coin from the pool starts free of the magnet.
  magnetActive = false;
  speedMod = 0;
  ActivateVisual();
  // The value comes first because ChooseSprite selects the tier from coinsToGive.
  InitializeCoinsValue();
  ChooseSprite();
}

void Collectible::Setup(LevelSegment* segment) {
  const LevelSpawn* row = segment ? segment->levelSpawn() : nullptr;
  coinsToGive = ToInt(coins.Value() * (row ? row->coinMultiplier : 1));
}

void Collectible::InitializeCoinsValue() { coinsToGive = ToInt(coins.Value()); }

void Collectible::ChooseSprite() {
  if (!_spriteRenderer) return;
  if (const Sprite* picture = CollectedCoin::ChooseSprite(coinsToGive)) _spriteRenderer->SetSprite(*picture);
}

void Collectible::ActivateVisual() {
  for (const Ref<Node>& part : {sprite, fx, glow}) {
    if (part) part->SetActive(true);
  }
  if (_trailRenderer) _trailRenderer->SetEmitting(false);
}

void Collectible::DeactivateVisual() {
  for (const Ref<Node>& part : {sprite, fx, glow}) {
    if (part) part->SetActive(false);
  }
  if (_trailRenderer) _trailRenderer->SetEmitting(false);
}

void Collectible::OnUpdate() {
  const Boulder* boulder = Boulder::Instance();
  if (!boulder) return;
  const CoinsController* wallet = CoinsController::instance();
  if (wallet && wallet->IsCoinMagnetActive()) Magnetism();
  // Compares x alone, so a coin ahead gives a negative gap and stays. With the boulder at 100, a
  // coin at 79 is switched off and one at exactly 80 is kept.
  if (boulder->transform().position().x - transform().position().x > BEHIND_DISTANCE) node().SetActive(false);
}

void Collectible::Magnetism() {
  const Vec2 target = Boulder::Instance()->transform().position();
  const Vec2 position = transform().position();
  // The range matters only for the catch. Once magnetActive is set, the coin goes on being pulled
  // at any distance.
  if (Distance(position, target) >= magnetRange.Value() && !magnetActive) return;
  speedMod += 1;
  magnetActive = true;
  if (_trailRenderer) _trailRenderer->SetEmitting(true);
  // The step is a share of the remaining distance and grows with every call. With magnetSpeed 2
  // and a frame of 0.02 s, the first call covers (2 + 1) * 0.02 = 6% of it and the tenth 24%.
  const float share = (magnetSpeed.Value() + speedMod) * Time::deltaTime();
  transform().SetPosition(position + (target - position) * share);
}

void Collectible::Pickup() {
  if (std::exchange(wasTriggered, true)) return;
  AddReward();
  CreateParticles();
  PlayCollectSound();
  AddToRunChestValue();
  DeactivateVisual();
}

void Collectible::AddReward() {
  const Boulder* boulder = Boulder::Instance();
  LevelController* levels = LevelController::instance();
  // The factors are multiplied as a double and converted once at the end, so no fraction is lost
  // between them. A missing boulder or level controller counts as 1.
  const double amount = static_cast<double>(coinsToGive) * (boulder ? boulder->coinPickupMultiplier : 1) *
                        (levels ? levels->CalculateCoinRewardScaleAtTransform(transform()) : 1);
  if (CoinsController* wallet = CoinsController::instance()) {
    wallet->AddRewardCoins(ToInt(amount), CoinsController::RewardCoinSource::Collectible);
  }
  if (levels) levels->IncrementCoinsCollected();
}

void Collectible::CreateParticles() {
  ParticlePool::InstantiateParticles("FX/ParticlesCollectable", transform().position());
}

void Collectible::PlayCollectSound() { SoundManager::PlaySound("Collectable", false); }

void Collectible::AddToRunChestValue() {
  if (!runChestValue || runChestValue->Value() <= 0) return;
  if (RunChestController* chest = RunChestController::instance()) chest->AddValue(runChestValue->Value());
}

void CoinMover::Describe(Fields& fields) { fields("coinSprite", coinSprite); }

void CoinMover::OnEnable() {
  lifeTime = 0;
  initY = transform().localPosition().y;
  velocity = {Random::Range(-2.0f, 2.0f), 15};
}

void CoinMover::Update() {
  const float dt = Time::deltaTime();
  Vec2 position = transform().localPosition();
  position.x += velocity.x * dt;
  // The half-gravity term keeps the arc the same at any frame rate. At 15 up and -60 gravity the
  // hop peaks 1.875 above the start and is back after 0.5 s.
  position.y += velocity.y * dt + 0.5f * gravity * dt * dt;
  velocity.y += gravity * dt;
  transform().SetLocalPosition(position);
  // At or below the starting height the life runs four times as fast, 3 * dt here plus dt at the
  // end.
  if (position.y <= initY) lifeTime += 3 * dt;
  // Opaque until lifeTime reaches 1/6, then fading to nothing at 0.5, exactly when the node is
  // switched off.
  if (coinSprite) coinSprite->SetAlpha(Clamp01(1.5f - 3 * lifeTime));
  if (lifeTime >= 0.5f) return node().SetActive(false);
  lifeTime += dt;
}

}  // namespace sv
