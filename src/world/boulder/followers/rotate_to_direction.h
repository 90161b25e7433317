#pragma once

#include "engine/scene/component.h"

namespace sv {

class Body;

/// Turns its node's "up" to where the boulder is heading, as long as that is roughly forward. In the air under
/// throttle it dives.
class RotateToDirection : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

 private:
  void TurnTowards(float degrees);

  /// The headings that it follows, as the sine of half their angle: straight ahead is -0.707.
  float minRotation = 0;
  float maxRotation = 0;
  float lerpSpeed = 0;
  /// For the rival: it takes the heading of `zBoulderRbody` instead, and never dives.
  bool isZombie = false;
  Ref<Body> zBoulderRbody;
};

}  // namespace sv
