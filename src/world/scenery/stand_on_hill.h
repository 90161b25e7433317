#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Keeps its object standing on the hill straight below or above it, whatever height it is given during the frame.
/// Over no hill it stays where it is.
class StandOnHill : public Component {
 public:
  void Describe(Fields& fields) override;
  void LateUpdate() override;

  /// How far above its own height it looks for the hill.
  float reach = 50;
};

}  // namespace sv
