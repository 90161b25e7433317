#pragma once

#include "engine/scene/component.h"

namespace sv {

/// A mine on the hill: the boulder that touches it is stopped dead and knocked back up the hill. It goes off once;
/// its animator has the trigger "detonate".
class StunMine : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnTouched(const Contact& contact) override;

  /// Newtons for each kilogram of the boulder, for one physics step: 50 is a metre a second.
  float bombForce = 600;
};

}  // namespace sv
