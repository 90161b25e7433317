#pragma once

#include "core/update/updatable.h"
#include "engine/scene/component.h"

namespace sv {

class HingeJoint;

/// Drives a limb's hinge back to the angle it started at, so that a standing zombie keeps its pose.
class HingeSpring : public Component, public IUpdatable {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnUpdate() override;

  Ref<HingeJoint> hinge;
  float initialAngle = 0;
  float maxPower = 20;
  float motorSpeedCoeff = 5;
};

}  // namespace sv
