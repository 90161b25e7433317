#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/routine.h"
#include "weapons/kinds/guns/fired_shot.h"
#include "weapons/mount/base_weapon.h"
#include "weapons/mount/shared_weapon_effects.h"
#include "weapons/mount/sub_weapon.h"

namespace sv {

class Body;
class CircleCollider;
class Zombie;

/// Drops a string of rolling mines when the throttle is let go, once the countdown allows: the row's `count` of them,
/// each `delay` seconds after the one before.
class RollerMinesWeapon : public BaseWeapon {
 public:
  void Describe(Fields& fields) override;
  /// Watches the throttle while the run is under way.
  void FixedUpdate() override;
  /// Refused while the countdown runs.
  void Fire() override;

  void EjectMines(int ejectIndex);

  /// The throttle of the previous step.
  bool lastPush = false;

 private:
  Routine Eject(int count, float delay);

  Ref<Node> projectilePrefab;
  Ref<Node> spawnOrigin;
  /// Declared for later volleys; unused.
  float timeToNextRocket = 0;
  int lastRocketNumber = 0;
};

/// One rolling mine. It is thrown ahead, rolls on with its own torque, arms after a second, and blows up on the first
/// zombie or block it bumps into: its blast damages and pushes all that it reaches, with the volley's share of the
/// weapon's damage.
class RollerMinesController : public SubWeapon {
 public:
  static constexpr float BLAST_SECONDS = 3;

  void Describe(Fields& fields) override;
  void Start() override;
  void FixedUpdate() override;
  void OnTouched(const Contact& contact) override;
  void OnEntered(Collider& other) override;
  void OnSetBaseWeapon() override;

  void Launch();
  void Roll();
  /// Once, on the first qualifying bump after it armed.
  void Detonate();

  float pusherCurrentIntensity = 0;
  /// Also the spin, in degrees a second, past which it adds no more.
  float targetPusherIntensity = 6;
  /// Declared; unused.
  float modifier = 1;
  float explosionForce = 40;
  float explosionRadius = 2;
  Vec2 movementVelocity{};
  bool activated = false;
  float primeTime = 1;
  int exitIndex = 0;
  Vec2 baseEjectDirection{5, 2.5f};
  Vec2 orderEjectDirection{2, 1.5f};

 private:
  void Blast(Body* body, Vec2 from);

  Ref<Node> sprites;
  Ref<Node> explosionDamageRadius;
  Ref<Node> particleExplosion;
  /// Not applied to the mine.
  std::vector<UpgradeVisuals::UpgradeVisual> upgradeVisuals;
  Ref<Body> rb;
  Ref<CircleCollider> circle;
  /// The volley's numbers, kept for a mine whose weapon is gone.
  FiredShot _shot;
  int _count = 1;
  std::vector<Ref<Zombie>> _blasted;
};

}  // namespace sv
