#pragma once

#include "engine/base/math.h"
#include "weapons/mount/sub_weapon.h"
#include "world/objects/material_type.h"

namespace sv {

class Body;
class Destructible;

/// One explosive drone. It flies up, then hunts a nearby block (stone first, then metal, then wood, with a random
/// pick among the nearest so that drones spread out), marks it, and blows up on touching stone or when its hunting
/// time is over. With nothing to hunt it keeps by the boulder.
class C4Drone : public SubWeapon {
 public:
  enum class State { Init, FlyUp, Target, Dead, Finished };

  static constexpr float MIN_SPEED = 2;
  static constexpr float STEER_STEP = 2;
  /// Squared: only blocks closer than about 22.4 units count.
  static constexpr float REACH_SQUARED = 500;
  static constexpr float SHAKE = 0.05f;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void FixedUpdate() override;
  void Update() override;
  void OnInside(Collider& other) override;
  void OnDestroy() override;
  /// Keeps the row's numbers, so that a drone in flight finishes with them when its weapon is gone.
  void OnSetBaseWeapon() override;

  /// Of the record holders of a scan by distance: the one before the nearest with odds 0.7, the one before that
  /// with odds 0.3 × 0.6, else the nearest.
  Destructible* FindClosestDestructible(MaterialType material) const;

  State state = State::Init;
  Vec2 movementVelocity;
  Vec2 targetVelocity;
  float rocketMovementSpeed = 0;
  float lifeTime = 0;
  float flyTimer = 0;
  bool hasDoneExplosion = false;
  Ref<Destructible> targetDestructible;

 private:
  void PlaceMarker();
  void Explode();

  Ref<Node> targetingPrefab;
  Ref<Node> explosionPrefab;
  Vec2 _boulderFollowOffset{1.5f, 3};
  Ref<Node> _targetingInstance;
  Ref<Body> rb;
  float _flyUpSeconds = 0;
  float _huntSeconds = 0;
  float _blastDamage = 0;
  bool _isArmed = false;
};

}  // namespace sv
