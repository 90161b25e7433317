#pragma once

#include "ui/popups/base_popup.h"

namespace sv {

/// Stops the run and covers it. It comes and goes at once, and leaves the popup stack and the music alone.
class PausePopup : public BasePopup {
 public:
  void OnCreate() override;

  void Pause();
  /// Also happens by itself when the run ends.
  void Unpause();
};

}  // namespace sv
