#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace sv {

class Animator;
class Body;
class ParticleSystem;

/// A cannon that swallows the boulder, turns to its launch angle and fires it off, the boulder smashing what it meets
/// for a while after. It recognises the boulder by its node's name. Its muzzle points along its negative right vector.
///
/// Its animator has the triggers "entered" and "launchPlayer"; the animation calls `StartLerp` after the one, and
/// `PlayParticles`, `LaunchObject` once, `StopLerp` and, last, `ClearReference` after the other.
class Cannon : public Component {
 public:
  /// Degrees within which the turn snaps home and the shot is called for.
  static constexpr float AIMED_ANGLE = 1;

  void Describe(Fields& fields) override;
  void Start() override;
  void FixedUpdate() override;
  void OnEntered(Collider& other) override;

  void GrabPlayer();
  void RotateToTarget();
  void RotateHome();
  void HoldPlayer();
  void LaunchObject();
  void StartLerp() { lerping = true; }
  void StopLerp() { lerping = false; }
  /// Lets the cannon take the next boulder.
  void ClearReference();
  void PlayParticles();

  Ref<Animator> anim;
  /// Degrees, in the world.
  float launchAngle = -135;
  float initRotation = 0;
  /// Newtons for each kilogram of the body, for one physics step: 50 is a metre a second.
  float launchForce = 1500;
  bool lerping = false;
  bool holdPlayer = false;
  float lerpSpeed = 4;
  Ref<Body> playerRBody;
  Ref<Node> holdPoint;
  std::vector<Ref<ParticleSystem>> particleSystems;

 private:
  /// A boulder that dies inside is let go, so that a continue finds it free.
  void ReleaseDead();
};

}  // namespace sv
