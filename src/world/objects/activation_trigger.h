#pragma once

#include "engine/scene/component.h"

namespace sv {

/// A trigger that wakes the building of any block or zombie that enters it. Carried just ahead of the boulder, it
/// wakes a sleeping building before the boulder reaches it, so that the building gives way rather than stopping the
/// boulder dead.
class ActivationTrigger : public Component {
 public:
  void OnEntered(Collider& other) override;
};

}  // namespace sv
