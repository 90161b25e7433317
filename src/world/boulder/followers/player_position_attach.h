#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Keeps its node on the boulder, without turning with it.
class PlayerPositionAttach : public Component {
 public:
  /// Before the trails and particles that it carries look where they are.
  static constexpr int ORDER = -20;

  void LateUpdate() override;
};

}  // namespace sv
