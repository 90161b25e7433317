#pragma once

#include "core/tunables/references.h"
#include "engine/scene/component.h"

namespace sv {

/// Destroys its node `time` scaled seconds after it starts.
class DestroyByTime : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

  FloatReference time;

 private:
  double startTime = 0;
};

}  // namespace sv
