#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace sv {

class Animator;

/// A set piece before a finish: at its point of no return the boulder gets a tank of 50, the avalanche stops for good,
/// and a drone strike blows the wall away. Its animator has the trigger "droneStrike"; an `ActivationGate` or its
/// animation calls `PointOfNoReturn`.
class HeavyFuelWall : public Component {
 public:
  static constexpr float FUEL = 50;

  void Describe(Fields& fields) override;

  /// Sets the fuel to 50, even where that is less.
  void PointOfNoReturn();
  void StartDroneExplosionAnimation();

  Ref<Animator> anim;
  /// Played by the animation alone.
  std::vector<Ref<Node>> droneList;
};

}  // namespace sv
