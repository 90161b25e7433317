#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Throws, to show how the game takes an error that nobody caught: it is counted and logged, and play goes on.
class ForceExceptionButton : public BaseButton {
 public:
  static constexpr std::string_view MESSAGE = "[Debug] Throwing test exception.";

  void OnClick() override;
};

/// Turns the screen to portrait and lays the game out for it, until the next launch. The gameplay scene reloads.
class ForcePortraitButton : public BaseButton {
 public:
  void OnClick() override;
};

}  // namespace sv
