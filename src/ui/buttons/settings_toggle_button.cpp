/*
 * Draws a two-state button from `isEnabled`, which subclasses override: one call picks the icon,
 * the background and the coloured state word. Nothing here changes the setting itself, so a
 * subclass must do that before it calls this `OnClick`, or call `UpdateDisplay` afterwards.
 */
#include "ui/buttons/settings_toggle_button.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "ui/localization/localization.h"
#include "ui/localization/sv_localization.h"

namespace sv {

SV_COMPONENT(SettingsToggleButton);

void SettingsToggleButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("prefixLocID", prefixLocID);
  fields("text", text);
  fields("colorOnPrefix", colorOnPrefix);
  fields("colorOffPrefix", colorOffPrefix);
  fields("colorSuffix", colorSuffix);
  fields("activeSprite", activeSprite);
  fields("inactiveSprite", inactiveSprite);
  fields("icon", icon);
  fields("onButtonSprite", onButtonSprite);
  fields("offButtonSprite", offButtonSprite);
}

void SettingsToggleButton::OnEnable() {
  // A language change goes unheard while the component is disabled, so the text is made anew on
  // each enabling.
  UpdateDisplay();
  Localization::onLanguageChanged().Subscribe(this, &SettingsToggleButton::UpdateDisplay);
}

void SettingsToggleButton::OnDisable() { Localization::onLanguageChanged().Unsubscribe(this); }

void SettingsToggleButton::OnClick() {
  BaseButton::OnClick();
  UpdateDisplay();
}

void SettingsToggleButton::UpdateDisplay() {
  const bool isOn = isEnabled();
  icon->SetSprite(isOn ? activeSprite : inactiveSprite);
  _buttonImage->SetSprite(isOn ? onButtonSprite : offButtonSprite);
  // With a prefix translated as "Sound", the colour tag "[g]", the word "On" and the suffix
  // "[/g]", this gives "Sound [g]On[/g]".
  text->SetText(fmt::format("{}{} {}{}", SVLocalization::GetTranslation(prefixLocID),
                            isOn ? colorOnPrefix : colorOffPrefix,
                            SVLocalization::GetTranslation(isOn ? "ON_LABEL" : "OFF_LABEL"), colorSuffix));
}

}  // namespace sv
