/*
 * Sets a hinge's motor in each update in proportion to how far it has turned from its starting
 * angle.
 */
#include "world/enemies/hinge_spring.h"

#include "engine/physics/joints/hinge_joint.h"
#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(HingeSpring);

void HingeSpring::Describe(Fields& fields) {
  fields("hinge", hinge);
  fields("maxPower", maxPower);
  fields("motorSpeedCoeff", motorSpeedCoeff);
}

void HingeSpring::Start() {
  if (!hinge) hinge = node().GetComponent<HingeJoint>();
  if (hinge) initialAngle = hinge->angle();
}

void HingeSpring::OnEnable() { AddToUpdater(this); }

void HingeSpring::OnDisable() { RemoveUpdater(this); }

void HingeSpring::OnDestroy() {
  // Otherwise the motor would keep the last speed it was given.
  if (hinge) hinge->StopMotor();
}

void HingeSpring::OnUpdate() {
  // At the default coefficient of 5, an angle 10 degrees below the start asks for a speed of 50.
  if (hinge) hinge->SetMotor((initialAngle - hinge->angle()) * motorSpeedCoeff, maxPower);
}

}  // namespace sv
