#pragma once

#include "engine/physics/joint.h"

namespace sv {

/// Keeps two anchors at one distance, like a rod. Below a centimetre it is a pin that holds them together.
class DistanceJoint : public Joint {
 public:
  /// A rod runs to the connected body's origin unless told otherwise.
  DistanceJoint() { _connectedAnchor = Vec2(0); }

  void Describe(Fields& fields) override;
  void SetDistance(float distance);

 private:
  void Build(const Ends& ends) override;

  /// Unset, it is how far apart they lie as the joint takes hold.
  std::optional<float> _distance;
};

}  // namespace sv
