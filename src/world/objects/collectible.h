#pragma once

#include <memory>

#include "core/tunables/references.h"
#include "core/update/updatable.h"
#include "engine/scene/component.h"

namespace sv {

class FloatVariable;
class LevelSegment;
class SpriteRenderer;
class TrailRenderer;

/// A coin on the hill. The boulder rolls through it to pick it up; the coin magnet pulls it in.
class Collectible : public Component, public IUpdatable {
 public:
  /// How far behind the boulder a coin may be left.
  static constexpr float BEHIND_DISTANCE = 20;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  /// Scales its coins by the segment's row, or by 1 without one.
  void Setup(LevelSegment* segment);
  /// Pays once.
  void Pickup();

  void Initialize();
  void Magnetism();
  void AddReward();
  void CreateParticles();
  void PlayCollectSound();
  void AddToRunChestValue();
  void DeactivateVisual();
  void ActivateVisual();
  void InitializeCoinsValue();
  void ChooseSprite();

  FloatReference hp;
  FloatReference coins{1};
  std::shared_ptr<FloatVariable> runChestValue;
  FloatReference magnetRange{6};
  FloatReference magnetSpeed{2};
  bool magnetActive = false;
  Ref<Node> sprite;
  Ref<Node> fx;
  Ref<Node> glow;
  float speedMod = 0;
  bool wasTriggered = false;
  int coinsToGive = 0;

 private:
  Ref<TrailRenderer> _trailRenderer;
  Ref<SpriteRenderer> _spriteRenderer;
};

/// Makes a coin's picture hop up and fade out.
class CoinMover : public Component {
 public:
  static constexpr float gravity = -60;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void Update() override;

  Vec2 velocity{0};
  float lifeTime = 0;
  float initY = 0;
  Ref<SpriteRenderer> coinSprite;
};

}  // namespace sv
