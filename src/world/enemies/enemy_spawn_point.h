#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Where the rival starts: at its start it throws the rival along its up axis, rolling forward.
class EnemySpawnPoint : public Component {
 public:
  static constexpr float LAUNCH_SPIN = -260;

  void Describe(Fields& fields) override;
  void Start() override;

  Ref<Node> eBoulder;
  /// Metres a second gained per second of push, for one physics step.
  float launchForce = 0;
};

}  // namespace sv
