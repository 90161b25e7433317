#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Where the boulder starts: at its start step it places and launches the boulder and brings the camera there.
class SpawnPoint : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  void FindBoulderAndSpawn();

  /// The start marker, hidden once the boulder is away.
  Ref<Node> sprites;
  /// A push per kilogram of boulder, along the spawn point's up.
  float launchForce = 0;
  /// Degrees a second; negative rolls toward +x.
  float angularVelocity = -260;
};

}  // namespace sv
