#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Gives the player the whole campaign, then reloads the scene: every checkpoint's weapon in the main inventory, every
/// cosmetic, a fortune in coins and gems, every level unlocked, completed and played through, and one more machine
/// slot. A weapon of a kind that is owned already merges into it, keeping the higher level, so a second tap adds no
/// copies.
class UnlockEverythingButton : public BaseButton {
 public:
  static constexpr int COINS = 9999999;
  static constexpr int GEMS = 9999;

  void OnClick() override;

  /// All of it but the reload.
  static void UnlockEverything();
};

}  // namespace sv
