#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Shown on the hub while an ended event's reward waits: opens the reward of the oldest one.
class UnclaimedEventRewardButton : public BaseButton {
 public:
  static constexpr std::string_view PLACEMENT = "EVENT_REWARD";

  void OnClick() override;
  void UpdateState();
};

}  // namespace sv
