#pragma once

#include "ui/popups/base_popup.h"

namespace sv {

class Label;

/// One line over the dimmed screen, which any tap closes.
class GenericTextNoBGPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;

  void Show(std::string_view text, std::function<void()> onClose = {});
  virtual void Hide() { ClosePopup(); }

 private:
  Ref<Label> titleText;
};

}  // namespace sv
