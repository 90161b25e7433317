/*
 * Writes the caller's title and button texts into the labels, then leaves the opening and the
 * answer to the inherited confirmation.
 */
#include "ui/popups/generic_confirmation_popup.h"

#include "engine/prelude.h"
#include "engine/text/label.h"

namespace sv {

SV_COMPONENT(GenericConfirmationPopup);

void GenericConfirmationPopup::Describe(Fields& fields) {
  ConfirmationPopup::Describe(fields);
  fields("titleText", titleText);
  fields("cancelText", cancelText);
  fields("submitText", submitText);
}

void GenericConfirmationPopup::Show(std::string_view title, std::string_view submitString,
                                    std::string_view cancelString, std::function<void(bool)> onCloseChoice) {
  titleText->SetText(title);
  cancelText->SetText(cancelString);
  submitText->SetText(submitString);
  // With a single argument this picks the inherited overload, which resets the answer and opens
  // the popup.
  Show(std::move(onCloseChoice));
}

}  // namespace sv
