#pragma once

#include "ui/popups/base_popup.h"
#include "ui/popups/i_simple_popup.h"

namespace sv {

/// The frame around the settings; each of its buttons does its own work.
class SettingsPopup : public BasePopup, public ISimplePopup {
 public:
  void Show() override { OpenPopup("settingspopup"); }
  virtual void Hide() { ClosePopup(); }
};

}  // namespace sv
