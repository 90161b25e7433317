#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "weapons/mount/sub_weapon.h"

namespace sv {

class Body;
class Destructible;
class SpriteRenderer;
class Zombie;

/// The ring of a shockwave. It grows out of the boulder along `scaleCurve` and fades along `alphaCurve` for
/// `lifetime` seconds, then is gone. Each zombie and block it reaches is hit once and thrown away from just below the
/// boulder's centre, harder the nearer it was. It keeps to the numbers it was launched with, and skips the tier rule
/// on blocks, their materials and the power ball.
class Shockwave : public SubWeapon {
 public:
  /// The fastest a thrown block may go, in metres a second.
  static constexpr float MAX_OBJECT_VELOCITY = 30;

  void Describe(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;
  void FixedUpdate() override;
  void OnEntered(Collider& other) override;

  /// Takes its numbers from the weapon's row.
  void Launch();

  /// 1 at the centre, falling to 0.5 at `reach` and beyond.
  static float Falloff(float distance, float reach);

  float destructibleForceMultiplier = 1;
  float zombieForceMultiplier = 0.5f;
  /// Declared for the art; the ring does not turn.
  float rotateRate = 360;
  float maxUpAngle = 15;
  /// Seconds; above 0.
  float lifetime = 0.5f;
  /// Of the full size and of the opacity, over the ring's life from 0 to 1.
  Curve scaleCurve = Curve::Linear(0, 1);
  Curve alphaCurve = Curve::Linear(1, 0);
  float maxScale = 5;

  float aliveTime = 0;
  float force = 0;
  float damage = 0;
  float destructibleDamage = 0;
  int tierNumber = 1;
  float scale = 0;
  /// The ring's reach at full size.
  float maxDistance = 0;

 private:
  void HitBlock(Destructible& block, Vec2 offset, float falloff);
  void HitZombie(Zombie& zombie, Vec2 offset, float falloff);

  Ref<SpriteRenderer> sprite;
  Ref<Body> rb;
  std::vector<Ref<Destructible>> hitDestructibles;
  std::vector<Ref<Zombie>> hitZombies;
};

}  // namespace sv
