#pragma once

#include "engine/scene/component.h"

namespace sv {

class Animator;
class Body;

/// A spring pad that throws the boulder along its up vector, then needs `launchCooldownMax` seconds to wind up again.
class LaunchPad : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;
  void OnEntered(Collider& other) override;

  /// Only once the cooldown has run out: from a standstill, along the pad's up.
  void LaunchObject(Body& body);

  /// Its spring; the launch sets the trigger "launch".
  Ref<Animator> anim;
  /// Newtons for each kilogram of the body, for one physics step: 50 is a metre a second.
  float launchForce = 1200;
  /// Counts down; a launch needs it below 0.
  float launchCooldown = 0;
  float launchCooldownMax = 1;
};

}  // namespace sv
