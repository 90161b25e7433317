#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Blows the boulder up, as a crash into something that explodes would, and lets the run end the usual way.
/// A run that is over already keeps its ending.
class KillPlayerButton : public BaseButton {
 public:
  static constexpr float DEATH_DELAY = 1.9f;

  void OnClick() override;
};

}  // namespace sv
