#pragma once

#include "engine/content/asset.h"

namespace sv {

/// How the tools for filming the game would slow a moment down and steer the camera. Nothing in the game reads it.
class MarketingToolsConfig : public Asset {
 public:
  void Describe(Fields& fields) override;

  /// Seconds of game time.
  float slowMoDuration = 1;
  float slowMoTimeScale = 0.25f;
  /// Real seconds.
  float slowMoOnEnterTransitionDuration = 0.5f;
  float slowMoOnExitTransitionDuration = 0.5f;
  bool showBlackBarsOnSlowMotion = false;
  bool invertMouse = false;
  float mouseSensitivity = 0;
};

}  // namespace sv
