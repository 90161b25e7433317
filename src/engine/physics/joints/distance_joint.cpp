/*
 * Builds a rigid rod, or a pin when the length is too small for one, each time the joint takes
 * hold.
 */
#include "engine/physics/joints/distance_joint.h"

#include "engine/content/fields.h"
#include "engine/physics/world/box2d_bridge.h"

namespace sv {

SV_COMPONENT(DistanceJoint);

void DistanceJoint::Describe(Fields& fields) {
  Joint::Describe(fields);
  fields("distance", _distance);
}

void DistanceJoint::SetDistance(float distance) {
  // An equal distance leaves the live joint alone.
  if (std::exchange(_distance, distance) != distance) Rejoin();
}

void DistanceJoint::Build(const Ends& ends) {
  const auto withAnchors = [&](auto definition) {
    definition.localAnchorA = ToBox2D(ends.connectedAnchor);
    definition.localAnchorB = ToBox2D(ends.anchor);
    return definition;
  };
  const float length = _distance.value_or(b2Distance(ends.connected.GetWorldPoint(ToBox2D(ends.connectedAnchor)),
                                                     ends.own.GetWorldPoint(ToBox2D(ends.anchor))));
  // With Box2D's usual slop of 0.005 the limit is 0.01: a length of 0.02 makes a rod, 0.005 a pin.
  // NaN fails the test and makes a pin too.
  if (length > 2 * b2_linearSlop) {
    b2DistanceJointDef rod = withAnchors(b2DistanceJointDef());
    rod.length = rod.minLength = rod.maxLength = std::min(length, WORLD_REACH);
    Create(rod, ends);
  } else {
    // A rod this short has no direction to pull in, and rattles.
    b2RevoluteJointDef pin = withAnchors(b2RevoluteJointDef());
    Create(pin, ends);
  }
}

}  // namespace sv
