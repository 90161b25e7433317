#pragma once

namespace sv {

/// The simulation's share of a frame. For the engine only.
class PhysicsSteps {
 public:
  /// Before a step's callbacks: puts the nodes at their true poses.
  static void Begin();
  /// The step, then the contact callbacks.
  static void Simulate();
  /// Once a frame, after its steps if it had any: eases the nodes between the last two.
  static void Interpolate();
};

}  // namespace sv
