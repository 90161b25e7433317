/*
 * Builds a revolute joint whose angles count from a rest angle saved at the first Build. Limits
 * belong to the definition and need a Rejoin, while motor changes go straight to the live joint.
 */
#include "engine/physics/joints/hinge_joint.h"

#include "engine/content/fields.h"
#include "engine/physics/world/box2d_bridge.h"

namespace sv {

SV_COMPONENT(HingeJoint);

void HingeJoint::Describe(Fields& fields) {
  Joint::Describe(fields);
  fields("limits", _limits);
  fields("motorSpeed", _motorSpeed);
  fields("motorTorque", _motorTorque);
}

float HingeJoint::angle() const {
  return handle ? static_cast<const b2RevoluteJoint*>(handle)->GetJointAngle() * RAD_TO_DEG : 0;
}

void HingeJoint::SetMotor(float speed, float maxTorque) {
  _motorSpeed = speed;
  _motorTorque = maxTorque;
  if (handle) ApplyMotor();
}

void HingeJoint::SetLimits(std::optional<Vec2> limits) {
  if (std::exchange(_limits, limits) != limits) Rejoin();
}

void HingeJoint::Build(const Ends& ends) {
  // If the body first lay at 30 degrees to the other and joins again at 50, the zero stays at 30
  // and the angle reads 20.
  if (!restAngle) restAngle = ends.own.GetAngle() - ends.connected.GetAngle();
  b2RevoluteJointDef definition;
  definition.localAnchorA = ToBox2D(ends.connectedAnchor);
  definition.localAnchorB = ToBox2D(ends.anchor);
  definition.referenceAngle = *restAngle;
  definition.enableLimit = _limits && IsFinite(*_limits);
  if (definition.enableLimit) {
    // The limits may come in either order: (45, -10) allows -10 to 45 degrees.
    definition.lowerAngle = std::min(_limits->x, _limits->y) * DEG_TO_RAD;
    definition.upperAngle = std::max(_limits->x, _limits->y) * DEG_TO_RAD;
  }
  Create(definition, ends);
  // Has to follow Create, which sets the handle.
  ApplyMotor();
}

void HingeJoint::ApplyMotor() {
  constexpr float FASTEST = 1e6f;
  constexpr float STRONGEST = 1e12f;
  auto& hinge = static_cast<b2RevoluteJoint&>(*handle);
  // A speed that is not finite turns the motor off, while an infinite torque is merely capped.
  const bool isDriven = hasMotor() && std::isfinite(_motorSpeed);
  hinge.EnableMotor(isDriven);
  if (!isDriven) return;
  hinge.SetMotorSpeed(Clamp(_motorSpeed, -FASTEST, FASTEST) * DEG_TO_RAD);
  hinge.SetMaxMotorTorque(std::min(_motorTorque, STRONGEST));
}

}  // namespace sv
