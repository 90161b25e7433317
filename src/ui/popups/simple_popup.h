#pragma once

#include "ui/popups/base_popup.h"
#include "ui/popups/i_simple_popup.h"

namespace sv {

/// A popup without a name or anything to fill in. The action "Close" calls `Hide`.
class SimplePopup : public BasePopup, public ISimplePopup {
 public:
  virtual void Show(std::function<void()> onClose);
  void Show() override { OpenPopup(); }
  virtual void Hide() { ClosePopup(); }

 protected:
  void Dismiss() override { Hide(); }
};

}  // namespace sv
