#pragma once

#include <vector>

#include "engine/base/math.h"
#include "weapons/mount/sub_weapon.h"

namespace sv {

class AudioSource;
class Body;
class Destructible;
class Node;
class PhaseBallWeapon;
class Zombie;

/// A humming ball that glides forward along the hill at about `maxDistanceFromFloor` above it, keeping its speed, and
/// gathers what passes through its field. Detonated by its weapon or by its own time, it deals 99999 to every zombie
/// and block still inside, whatever their tier, and is gone 2 s later.
class PhaseBallController : public SubWeapon {
 public:
  static constexpr float DAMAGE = 99999;
  /// Of its steering up or down towards its height above the hill.
  static constexpr float GLIDE_TURN = 10;
  static constexpr float REMOVAL_SECONDS = 2;

  void Describe(Fields& fields) override;
  void Update() override;
  void FixedUpdate() override;
  void OnEntered(Collider& other) override;
  void OnExited(Collider& other) override;

  void Initialize(PhaseBallWeapon& weapon, float timeTillDetonation, Vec2 velocity, Vec2 launchForce);
  /// Has no guard: each call bursts again.
  void Detonate();
  void DestroyAllInRange();

  Ref<PhaseBallWeapon> pbw;
  float maxDistanceFromFloor = 1.5f;
  /// What is inside the field; an entry reads empty once its object is destroyed with its segment.
  std::vector<Ref<Zombie>> zombies;
  std::vector<Ref<Destructible>> destructibles;
  bool detonated = false;

 private:
  void Glide();

  Ref<Node> particles;
  Ref<Node> phaseExplosion;
  Ref<AudioSource> audioSource;
  Ref<Body> rb;
  float _timeTillDetonation = 1;
};

}  // namespace sv
