#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Takes the avalanche out of the run for good. Without it nothing chases the boulder, and a dry tank ends nothing.
class KillAvalancheButton : public BaseButton {
 public:
  void OnClick() override;
};

}  // namespace sv
