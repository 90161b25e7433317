#pragma once

#include "core/tunables/references.h"
#include "engine/scene/component.h"

namespace sv {

/// Gives its node back to the pool `time` scaled seconds after each activation, and deactivates it a frame later.
class DisableByTime : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void Start() override { OnEnable(); }
  void Update() override;

  FloatReference time;

 private:
  double startTime = 0;
  bool mustBeDestroyed = false;
};

}  // namespace sv
