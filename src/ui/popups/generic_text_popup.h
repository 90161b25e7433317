#pragma once

#include "ui/popups/base_popup.h"

namespace sv {

class Label;

/// A message with a title, which any tap closes.
class GenericTextPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;

  /// The texts are already translated. Without an `action`, the last line says "tap to close".
  void Show(std::string_view title, std::string_view description, std::function<void()> onClose = {},
            std::optional<std::string> action = std::nullopt);
  virtual void Hide() { ClosePopup(); }

 private:
  Ref<Label> titleText, descriptionText, actionText;
};

}  // namespace sv
