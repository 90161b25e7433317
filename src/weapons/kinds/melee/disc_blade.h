#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "weapons/kinds/guns/fired_shot.h"
#include "weapons/mount/shared_weapon_effects.h"
#include "weapons/mount/sub_weapon.h"

namespace sv {

class Body;
class Collider;
class DiscBlade;
class ParticleSystem;
class SpriteRenderer;

/// The blade zone of a disc: it holds the colliders inside it and deals them the disc's share of damage at a fixed
/// tick rate. Each collider counts, so a zombie with three limbs inside takes three hits a tick.
class DiscBladeTrigger : public Component {
 public:
  enum class HitEntityType { Zombie = 0, Destructible = 1 };

  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;
  void OnEntered(Collider& other) override;
  void OnExited(Collider& other) override;

  /// One tick over what the zone holds.
  void Tick();
  const std::vector<Ref<Collider>>& colliders() const { return inColliders; }

  /// After every tick, with what it dealt; also 0.
  Event<float> EventDealDamage;
  /// For every zombie and every block hit in a tick.
  Event<HitEntityType> EventDealDamageType;

 private:
  Ref<DiscBlade> _blade;
  float _timeToNextTick = 0;
  float _tickInterval = 0;
  float _damagePerTick = 0;
  std::vector<Ref<Collider>> inColliders;
};

/// A spinning saw disc. It is thrown ahead with the boulder's velocity, rolls on with its own torque, and grinds what
/// its blade zone holds until its damage budget (the row's `damage`) or its lifetime (the row's `duration`) runs out;
/// then it breaks apart in a small blast.
class DiscBlade : public SubWeapon {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  /// A disc keeps the numbers it was thrown with, also once its weapon is gone.
  void OnSetBaseWeapon() override;

  void Launch();
  /// Once: a small blast, and the disc is gone.
  void Kill();
  void UpgradeVisuals();
  void OnDealDamage(float damage);
  void OnDealDamageType(DiscBladeTrigger::HitEntityType type);

  /// The row's `damage` × `percentDamagePerTick`; 0 without a weapon.
  float damagePerTick() const { return _shot.damage * percentDamagePerTick; }
  int tierNumber() const { return _shot.tierNumber; }
  float totalDamageLeft() const { return _totalDamageLeft; }
  float totalLifeLeft() const { return _totalLifeLeft; }
  float currentTorque() const { return _currentTorque; }

  float targetTorque = 40;
  /// Degrees a second, either way.
  float maxAngVelocity = 900;
  Vec2 launchDirection{6, 2};
  float ticksPerSecond = 8;
  float percentDamagePerTick = 0.1f;

 private:
  FiredShot _shot;
  float _lifetime = 0;
  int _level = 0;
  Ref<Body> _rigidbody;
  Ref<DiscBladeTrigger> _trigger;
  /// Declared for a later throw; unused.
  Vec2 _movementVelocity{};
  float _currentTorque = 0;
  float _totalDamageLeft = 0;
  float _totalLifeLeft = 0;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<ParticleSystem> bloodTrail;
  std::vector<UpgradeVisuals::UpgradeVisual> upgradeVisuals;
  Sprite _upgradeSpriteOnZombieHit;
  bool _isKilled = false;
};

}  // namespace sv
