#pragma once

#include <vector>

#include "engine/base/math.h"
#include "weapons/kinds/guns/fired_shot.h"
#include "weapons/mount/sub_weapon.h"

namespace sv {

class Body;
class CircleCollider;
class LineLaser;
class ParticleSystem;

/// A piercing plasma ball. It flies on from the boulder's velocity, damages every zombie and block it passes through
/// until its pierce budget is spent, and bursts on the hill, on the last hit it may make, or when its fuse runs out.
/// A crackling arc, a line laser that meets nothing, flickers across it while time runs.
class PlasmaGunController : public SubWeapon {
 public:
  /// The burst hangs where it happened for this long.
  static constexpr float BURST_SECONDS = 2;

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnEntered(Collider& other) override;
  void OnSetBaseWeapon() override { _shot = FiredShot::Of(*this); }

  /// Once: stops the ball where it is and swaps its effects for the burst.
  void Detonate();

  float timeTillDetonation = 7;
  bool detonated = false;
  /// Damageable things it passes through before the one it bursts on.
  int hitsUntilDetonation = 2;

 private:
  void OnTimeStopped();
  void OnTimeResumed();
  /// Turns the arc to a new chord across the ball; the laser jags it as it draws.
  void Crackle();

  std::vector<Ref<ParticleSystem>> particles;
  Ref<LineLaser> _arc;
  Ref<Node> plasmaExplosion;
  Ref<Body> rb;
  Ref<CircleCollider> circle;
  Vec2 velocity{12, 1};
  float arcRadius = 0.45f;
  bool _subscribed = false;
  FiredShot _shot;
};

}  // namespace sv
