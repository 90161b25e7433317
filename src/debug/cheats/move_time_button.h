#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Moves the last claims of the daily reward and of the reward chain a day back, as if a day had passed, and quits two
/// frames later so that the next launch reads them. A claim that was never made stays as it is.
class MoveTimeButton : public BaseButton {
 public:
  static constexpr int DAY_SECONDS = 86400;

  void OnClick() override;
};

}  // namespace sv
