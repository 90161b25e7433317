#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Where the run starts: at its start step it puts the boulder here, throws it along the point's up axis with a spin
/// that rolls it forward, hides its own marker and brings the camera to the boulder. The level controller keeps all
/// but the run's one switched off.
class SpawnPoint : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override { FindBoulderAndSpawn(); }

  void FindBoulderAndSpawn();

 private:
  Ref<Node> sprites;
  /// Metres a second gained per second of push, along the up axis; it lasts one physics step.
  float launchForce = 0;
  /// Degrees a second; negative rolls toward +x.
  float angularVelocity = -260;
};

}  // namespace sv
