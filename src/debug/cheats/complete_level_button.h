#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Despite its name it completes nothing: for a selected level that is completed, it locks every level after it and
/// makes it the latest completed one, then reloads the scene, so that the hub plays its unlock again. A selected level
/// that is not completed changes nothing.
class CompleteLevelButton : public BaseButton {
 public:
  void OnClick() override;
};

}  // namespace sv
