#pragma once

#include "ui/buttons/settings_toggle_button.h"

namespace sv {

/// Shows whether personalised ads are allowed, and asks again when clicked.
class PersonalizedAdsButton : public SettingsToggleButton {
 public:
  void OnClick() override;
  bool isEnabled() const override;

 private:
  Routine Ask();
};

}  // namespace sv
