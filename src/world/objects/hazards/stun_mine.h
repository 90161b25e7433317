#pragma once

#include "engine/scene/component.h"

namespace sv {

class Body;

/// A mine on the hill: the boulder that touches it is stopped dead and knocked back up the hill. It goes off once;
/// its animator has the trigger "detonate".
class StunMine : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnTouched(const Contact& contact) override;

  /// Newtons for each kilogram of the boulder, for one physics step: 50 is a metre a second.
  float bombForce = 600;
};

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
