#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Initialises the controllers on and below its node, by priority. One that throws ends the pass.
class ControllersInitializer : public Component {
 public:
  /// The pass may wipe the save, so it comes before anything else reads it.
  static constexpr int ORDER = -100;

  void OnCreate() override;
};

}  // namespace sv
