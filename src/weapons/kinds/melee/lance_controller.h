#pragma once

#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "weapons/mount/shared_weapon_effects.h"
#include "weapons/mount/sub_weapon.h"

namespace sv {

class Body;
class Destructible;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
class Zombie;
struct Contact;

/// The lance itself: a spike on a pivot that faces the way of travel, lengthened by scaling its own y. While it is
/// out it skewers the zombies it touches, draining them every step, and strikes each block at most once a
/// `destructibleDamageInterval`.
class LanceController : public SubWeapon {
 public:
  struct HitDestructible {
    Ref<Destructible> destructible;
    float timeHit = 0;
  };

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;
  void OnTouched(const Contact& contact) override { Touch(contact); }
  void OnTouching(const Contact& contact) override { Touch(contact); }

  /// Switches the pivot on, then lengthens or shortens the lance.
  void SetActivated(bool newState, bool forceInstant);
  /// Short at once, with nothing running.
  void ForceRetractWeapon();
  /// Turns the lance `numSpins` times, then draws it in. Nothing in the weapon's own flow starts it.
  void SpinAttack();
  void UpgradeVisuals();

  bool isExtended() const { return _isExtended; }
  bool isSpinning() const { return _isSpinning; }
  /// Of the row's `damage`, which is a rate a second.
  float CalculateDamage() const;
  const std::vector<Ref<Zombie>>& attachedZombies() const { return _attachedZombies; }

  /// After a spin, once the lance is in again.
  Event<> EventSpinAttackComplete;

 private:
  void Extend();
  void Retract(bool forceInstant);
  void StartScaling(float target);
  void StepScaling();
  void StepSpin();
  void EndScaling();
  void Touch(const Contact& contact);
  void AttachZombie(Zombie& zombie, Vec2 point);
  void ReleaseZombies();
  void FollowBoulder();
  void SetRotateToForward(bool isEnabled) const;
  void ShowSprite(bool isShown) const;

  Ref<Node> parent;
  Ref<ParticleSystem> sparks;
  std::vector<UpgradeVisuals::UpgradeVisual> upgradeVisuals;
  Ref<SpriteRenderer> _renderer;
  std::vector<Sprite> _sprites;
  Ref<TrailRenderer> _trail;
  float extendDuration = 0.15f;
  float extendScale = 1;
  float retractScale = 0.2f;
  bool _isExtended = false;
  /// The scaling that runs, if any.
  bool _isScaling = false;
  float _scaleTarget = 0;
  float _scaleRate = 0;
  std::function<void()> _callOnScaleComplete;
  int numSpins = 2;
  float spinDuration = 0.6f;
  bool _isSpinning = false;
  float _spinTotal = 0;
  float _spinRate = 0;
  float _spinTurned = 0;
  float destructibleDamageInterval = 0.1f;
  std::vector<Ref<Zombie>> _attachedZombies;
  std::vector<HitDestructible> _hitDestructibles;
  Ref<Body> _rb;
};

}  // namespace sv
