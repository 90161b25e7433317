#pragma once

#include "ui/buttons/settings_toggle_button.h"

namespace sv {

/// Switches all sound on and off.
class AudioToggleButton : public SettingsToggleButton {
 public:
  void OnClick() override;
  bool isEnabled() const override;
};

}  // namespace sv
