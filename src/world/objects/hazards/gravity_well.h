#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Pulls the boulder towards its centre while it is in its trigger, the harder the farther out. The pull ignores the
/// boulder's mass.
class GravityWell : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnInside(Collider& other) override;

  /// Newtons a metre off centre, a second of the step.
  float pullForce = 30000;
};

}  // namespace sv
