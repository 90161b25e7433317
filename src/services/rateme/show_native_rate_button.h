#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Opens the store's review prompt directly. A failing review service shows nothing.
class ShowNativeRateButton : public BaseButton {
 public:
  void OnClick() override;
};

}  // namespace sv
