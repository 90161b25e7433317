#pragma once

#include "engine/scene/component.h"

namespace sv {

class Body;

/// Two doors that hang weightless until told to drop: an `ActivationGate`, a `TriggerEvent` or an animation calls
/// `EnableDoorGravity`.
class Trapdoor : public Component {
 public:
  void Describe(Fields& fields) override;

  void EnableDoorGravity();

  Ref<Body> doorL;
  Ref<Body> doorR;
};

}  // namespace sv
