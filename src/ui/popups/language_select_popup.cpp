/*
 * Lets the player switch language by tapping a flag. The name of a flag's node doubles as the
 * language's name: it is what a tap passes to `SetLanguage` and what `MarkFlags` compares to
 * choose the sprite.
 */
#include "ui/popups/language_select_popup.h"

#include "engine/prelude.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "ui/localization/localization.h"
#include "ui/localization/sv_localization.h"

namespace sv {

SV_COMPONENT(LanguageSelectPopup);

void LanguageSelectPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("enabledFlag", enabledFlag);
  fields("disabledFlag", disabledFlag);
  fields("languageFlags", _languageFlags);
}

void LanguageSelectPopup::OnCreate() {
  for (const Ref<Image>& flag : _languageFlags) {
    const Ref button = flag->node().GetComponentInParent<Button>();
    button->onClick.Subscribe(this, [this, flag] { SetLanguage(flag->node().name()); });
  }
}

void LanguageSelectPopup::Show() {
  // Marked at each opening, as the language may have changed elsewhere since the last one.
  MarkFlags(Localization::language().name);
  OpenPopup("language_select");
}

void LanguageSelectPopup::SetLanguage(std::string_view language) {
  // A tap on the current language changes nothing and leaves the popup open.
  if (language == Localization::language().name) return;
  SVLocalization::SetLanguage(language);
  MarkFlags(language);
}

void LanguageSelectPopup::MarkFlags(std::string_view language) {
  for (const Ref<Image>& flag : _languageFlags)
    flag->SetSprite(flag->node().name() == language ? enabledFlag : disabledFlag);
}

}  // namespace sv
