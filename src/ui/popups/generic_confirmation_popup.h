#pragma once

#include "ui/popups/confirmation_popup.h"

namespace sv {

class Label;

/// A question whose texts come from the caller, already translated.
class GenericConfirmationPopup : public ConfirmationPopup {
 public:
  using ConfirmationPopup::Show;

  void Describe(Fields& fields) override;

  virtual void Show(std::string_view title, std::string_view submitString, std::string_view cancelString,
                    std::function<void(bool)> onCloseChoice);

 private:
  Ref<Label> titleText, cancelText, submitText;
};

}  // namespace sv
