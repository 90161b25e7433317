#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Ends the running event now: from the tap on, every event that the server reports counts as over, and the scene
/// reloads. An `EventEnder` sees the event through to its rank and then lets the events run again.
class ForceEndEventButton : public BaseButton {
 public:
  void Start() override;
  void OnClick() override;
};

}  // namespace sv
