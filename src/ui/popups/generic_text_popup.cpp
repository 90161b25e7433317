/*
 * Fills a title, a description and an action line, stores the close callback, and only then opens
 * the popup.
 */
#include "ui/popups/generic_text_popup.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "ui/localization/sv_localization.h"

namespace sv {

SV_COMPONENT(GenericTextPopup);

void GenericTextPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("titleText", titleText);
  fields("descriptionText", descriptionText);
  fields("actionText", actionText);
}

void GenericTextPopup::Show(std::string_view title, std::string_view description, std::function<void()> onClose,
                            std::optional<std::string> action) {
  _onClose = std::move(onClose);
  titleText->SetText(title);
  descriptionText->SetText(description);
  // Only a missing `action` brings the default; an empty string counts as given and leaves the
  // line blank.
  actionText->SetText(action ? *action : SVLocalization::GetTranslation("TAP_TO_CLOSE"));
  OpenPopup();
}

}  // namespace sv
