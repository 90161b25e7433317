#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

class PausePopup;

/// Pauses the run, or with `pauseGame` off resumes it. Coming back from the background also pauses a running game.
class PauseButton : public BaseButton {
 public:
  /// Seconds after pausing in which a click does not resume.
  static constexpr float MIN_PAUSE_TIME = 0.5f;

  /// The first one made, for as long as it lives.
  static Ref<PauseButton> instance();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnClick() override;

  void Pause();
  void Unpause();

 private:
  void OnApplicationPause(bool isPaused);
  static Ref<PausePopup> FindOverlay();

  bool pauseGame = true;
};

}  // namespace sv
