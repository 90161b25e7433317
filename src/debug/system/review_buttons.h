#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Forgets that the player rated the game or was asked to, and restarts the rules of when to ask.
class RatePopupReset : public BaseButton {
 public:
  static void ResetReviewState();

  void OnClick() override;
};

/// Asks for a rating now, whatever the rules say.
class RatePopupShowButton : public BaseButton {
 public:
  void OnClick() override;
};

/// Forgets the player's answer to the legal terms, so that the next launch asks again.
class ResetLegalPermissionsButton : public BaseButton {
 public:
  void OnClick() override;
};

}  // namespace sv
