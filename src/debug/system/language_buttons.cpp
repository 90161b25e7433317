/*
 * Debug controls for trying the languages: one button toggles a persistent panel, another steps
 * through the languages, and a label names the current one. The stepping button never touches the
 * label; the label follows the language-changed event instead. The panel is held in one global
 * reference, which is what makes the toggle work from whichever button is tapped.
 */
#include "debug/system/language_buttons.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "ui/localization/localization.h"
#include "ui/localization/localization_controller.h"

namespace sv {

SV_COMPONENT(ShowLocalizationPopupButton);
SV_COMPONENT(SwitchLanguageButton);
SV_COMPONENT(CurrentLanguageLabel);

namespace {

/// The one copy of the panel, whichever button made it.
Ref<Node>& LocalizationPopup() { return Global<Ref<Node>>(); }

}  // namespace

void ShowLocalizationPopupButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("localizationPopupPrefab", _localizationPopupPrefab);
  fields("canvas", _canvas);
}

void ShowLocalizationPopupButton::OnClick() {
  BaseButton::OnClick();
  Ref<Node>& popup = LocalizationPopup();
  if (popup) {
    Destroy(*popup);
    // Emptied at once, so that the next tap takes the creating path.
    popup = {};
    return;
  }
  if (!_localizationPopupPrefab) return Log::Warning("[Debug] The languages button has no panel to show");
  Node& copy = Instantiate(*_localizationPopupPrefab);
  Scenes::MakePersistent(copy);
  popup = copy;
}

void SwitchLanguageButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("toNext", toNext);
}

void SwitchLanguageButton::OnClick() {
  BaseButton::OnClick();
  LocalizationController::SwitchLanguage(toNext ? NEXT : PREVIOUS);
}

void CurrentLanguageLabel::Describe(Fields& fields) { fields("label", _label); }

void CurrentLanguageLabel::OnEnable() {
  UpdateLabel();
  // The text is written before this, as the event tells nothing of a change made while the label
  // was disabled.
  Localization::onLanguageChanged().Subscribe(this, &CurrentLanguageLabel::UpdateLabel);
}

void CurrentLanguageLabel::OnDisable() { Localization::onLanguageChanged().Unsubscribe(this); }

void CurrentLanguageLabel::UpdateLabel() {
  const Language& language = Localization::language();
  if (_label) _label->SetText(fmt::format("Language: {} ({})", language.name, language.code));
}

}  // namespace sv
