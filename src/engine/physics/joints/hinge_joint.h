#pragma once

#include "engine/physics/joint.h"

namespace sv {

/// Lets the body turn about its anchor. Angles are the own body's against the connected one, counter-clockwise, and
/// count from how the two lay when the joint first took hold.
class HingeJoint : public Joint {
 public:
  void Describe(Fields& fields) override;

  float angle() const;
  /// Drives towards a speed in degrees a second, with no more than the torque. At speed 0 it is a stiff joint.
  void SetMotor(float speed, float maxTorque);
  void StopMotor() { SetMotor(0, 0); }
  bool hasMotor() const { return _motorTorque > 0; }
  /// The lowest and the highest angle, or none.
  void SetLimits(std::optional<Vec2> limits);

 private:
  void Build(const Ends& ends) override;
  void ApplyMotor();

  std::optional<Vec2> _limits;
  float _motorSpeed = 0;
  float _motorTorque = 0;
  /// Radians. Kept, so that a bent limb that is switched off and on keeps its limits.
  std::optional<float> restAngle;
};

}  // namespace sv
