#pragma once

#include <vector>

#include "engine/base/math.h"
#include "weapons/kinds/guns/fired_shot.h"
#include "weapons/mount/shared_weapon_effects.h"
#include "weapons/mount/sub_weapon.h"

namespace sv {

class Body;
class BoulderDestroyable;
class ParticleSystem;
class Zombie;

/// One homing rocket of a salvo. It is thrown forward and up with the boulder's speed, slows for a moment, then
/// chases a zombie that no other rocket is chasing, and explodes on the first zombie, block or hill it touches, or
/// after five seconds of chasing.
class MissileController : public SubWeapon {
 public:
  enum class State { Init, FlyUp, TargetEnemy, Dead, Finished };

  static constexpr float FLY_UP_SECONDS = 0.2f;
  static constexpr float MAX_CHASE_SECONDS = 5;
  static constexpr float MIN_SPEED = 3;
  /// The most the steering velocity moves in one step.
  static constexpr float STEER_STEP = 2;
  /// The crosshair shows only this close to the target.
  static constexpr float CROSSHAIR_DISTANCE = 5;
  static constexpr float SHAKE = 0.05f;
  /// Squared metres: a zombie wall farther off is not chased.
  static constexpr float WALL_SEARCH_RANGE = 9999999;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void FixedUpdate() override;
  void Update() override;
  void OnEntered(Collider& other) override { OnHit(other); }
  void OnDestroy() override;
  void OnSetBaseWeapon() override { _shot = FiredShot::Of(*this); }

  /// Takes the colour and sprite of the last look whose level gate the weapon has reached.
  void UpgradeVisuals();
  /// Drops rockets that are gone from the shared list.
  static void CleanActiveMissiles();
  static const std::vector<Ref<MissileController>>& activeMissiles() { return missilesInFlight; }

  /// The nearest living, active zombie not a unit or more behind; one that no rocket chases wins over a nearer one
  /// that is taken.
  Zombie* FindClosestZombie() const;
  BoulderDestroyable* FindClosestZombieWall() const;
  /// The nearer of the two kinds, the zombie on a tie.
  BoulderDestroyable* RetargetChoice() const;

  State state = State::Init;
  Vec2 movementVelocity;
  Vec2 targetVelocity;
  float rocketMovementSpeed = 0;
  float lifeTime = 0;
  float flyTimer = 0;
  bool hasDoneExplosion = false;
  Ref<BoulderDestroyable> _target;

 private:
  void OnHit(Collider& other);
  void Explode();
  void ShowCrosshair(bool show);

  /// Every rocket in flight, of every launcher.
  static std::vector<Ref<MissileController>> missilesInFlight;

  Ref<Body> rb;
  Ref<Node> spriteTransform;
  Ref<Node> explosionPrefab;
  Ref<Node> crosshairPrefab;
  Ref<Node> crosshairInstance;
  std::vector<UpgradeVisuals::UpgradeVisual> upgradeVisuals;
  Ref<ParticleSystem> fireFx;
  Ref<ParticleSystem> explosionFx;
  FiredShot _shot;
};

}  // namespace sv
