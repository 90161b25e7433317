/*
 * Shows a payout as a coin that flies off and delivers its run chest share at the end. Setup
 * stores both amounts, picks a picture through the tier lookup and finishes with Burst, which sets
 * the body moving. Die is exposed as an action so the animation can call it; it adds the chest
 * value before it destroys the node.
 */
#include "world/objects/collected_coin.h"

#include "core/pool/particle_pool.h"
#include "economy/chest/run_chest_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "run/level_controller.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(CollectedCoin);

void CollectedCoin::CollectedCoinSprite::Describe(Fields& fields) {
  fields("coinSprite", coinSprite);
  fields("amountGreaterThan", amountGreaterThan);
}

const CollectedCoin::CollectedCoinSprite* CollectedCoin::FindTier(int amount) {
  const LevelController* levels = LevelController::instance();
  if (!levels) return nullptr;
  const CollectedCoinSprite* tier = nullptr;
  // The last match wins, so the list must be sorted by rising amountGreaterThan. With tiers 0, 10
  // and 50, an amount of 20 ends on the 10 tier; listed as 50, 10, 0 it would end on the 0 tier.
  for (const CollectedCoinSprite& entry : levels->collectedCoinSprites) {
    if (entry.amountGreaterThan <= amount) tier = &entry;
  }
  return tier;
}

const Sprite* CollectedCoin::ChooseSprite(int amount) {
  const CollectedCoinSprite* tier = FindTier(amount);
  if (!tier || tier->coinSprite.empty()) return nullptr;
  return &tier->coinSprite[tier->coinSprite.size() == 1 ? 0
                                                        : Random::Range(0, static_cast<int>(tier->coinSprite.size()))];
}

void CollectedCoin::Describe(Fields& fields) {
  fields("randomForceRange", randomForceRange);
  fields("collectedCoinSparkle", collectedCoinSparkle);
  fields("myAnim", myAnim);
  fields.Action("Die", [this] { Die(); });
}

void CollectedCoin::OnCreate() {
  _body = node().GetComponent<Body>();
  _spriteRenderer = node().GetComponent<SpriteRenderer>();
}

void CollectedCoin::Setup(int amount, float runChestValue) {
  coinAmount = amount;
  _runChestValue = runChestValue;
  if (myAnim) myAnim->speed = Random::Range(0.95f, 1.3f);
  if (const Sprite* picture = ChooseSprite(coinAmount); picture && _spriteRenderer)
    _spriteRenderer->SetSprite(*picture);
  Burst();
}

void CollectedCoin::Burst() {
  if (myAnim) myAnim->speed = Random::Range(0.95f, 1.3f);
  if (!_body) return;
  const Boulder* boulder = Boulder::Instance();
  // The coin starts at the boulder's speed, so the burst is seen relative to the boulder rather
  // than left behind by it.
  _body->SetVelocity(boulder ? boulder->rigid2d().velocity() : Vec2(0));
  _body->AddForce({Random::Range(50.0f, randomForceRange), Random::Range(50.0f, randomForceRange)});
}

void CollectedCoin::Die() {
  if (collectedCoinSparkle) {
    ParticlePool::InstantiateParticles(collectedCoinSparkle, transform().position(), transform().rotation());
  }
  if (RunChestController* chest = RunChestController::instance(); chest && _runChestValue > 0) {
    chest->AddValue(_runChestValue);
  }
  Destroy(node());
}

}  // namespace sv
