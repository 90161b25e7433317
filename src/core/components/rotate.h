#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Spins its node, on scaled time.
class Rotate : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

 private:
  /// Degrees a second, counter-clockwise.
  float m_RotationSpeed = 0;
  /// Degrees a second about the vertical axis, as a coin spins.
  float m_FlipSpeed = 0;
};

}  // namespace sv
