#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Blows the boulder along the fan's up vector while it is in the fan's trigger. The push ignores the boulder's mass.
class Fan : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnInside(Collider& other) override;

  /// Newtons a second of the step.
  float fanImpactModifier = 150000;
};

}  // namespace sv
