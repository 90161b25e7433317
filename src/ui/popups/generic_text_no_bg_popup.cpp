/*
 * Stores the close callback and fills in the one text before opening, so that the popup appears
 * with its new content.
 */
#include "ui/popups/generic_text_no_bg_popup.h"

#include "engine/prelude.h"
#include "engine/text/label.h"

namespace sv {

SV_COMPONENT(GenericTextNoBGPopup);

void GenericTextNoBGPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("titleText", titleText);
}

void GenericTextNoBGPopup::Show(std::string_view text, std::function<void()> onClose) {
  _onClose = std::move(onClose);
  titleText->SetText(text);
  OpenPopup();
}

}  // namespace sv
