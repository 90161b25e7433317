/*
 * Welds the bodies at the relative angle they have as Build runs, and keeps nothing from an
 * earlier hold.
 */
#include "engine/physics/joints/weld_joint.h"

#include "engine/physics/world/box2d_bridge.h"

namespace sv {

SV_COMPONENT(WeldJoint);

void WeldJoint::Build(const Ends& ends) {
  b2WeldJointDef definition;
  definition.localAnchorA = ToBox2D(ends.connectedAnchor);
  definition.localAnchorB = ToBox2D(ends.anchor);
  definition.referenceAngle = ends.own.GetAngle() - ends.connected.GetAngle();
  Create(definition, ends);
}

}  // namespace sv
