#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Forgets that the tutorials of the scene have shown, so that each shows again when its time comes, then reloads
/// the scene.
class UncompleteTutorials : public BaseButton {
 public:
  void OnClick() override;
};

}  // namespace sv
