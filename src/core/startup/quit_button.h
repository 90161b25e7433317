#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Asks whether to quit the game, and does so on a yes.
class QuitButton : public BaseButton {
 public:
  /// What follows the answer to the quit confirmation.
  static void OnQuitChoice(bool didAgree);

  void OnClick() override;
};

}  // namespace sv
