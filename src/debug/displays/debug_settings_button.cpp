/*
 * Enabling refills a counter that taps run down; once it is used up, a tap fetches fresh settings
 * text for the target label.
 */
#include "debug/displays/debug_settings_button.h"

#include "debug/displays/debug_settings_text.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"

namespace sv {

SV_COMPONENT(DebugSettingsButton);

void DebugSettingsButton::Describe(Fields& fields) {
  fields("numClicksToChange", numClicksToChange);
  fields("targetText", targetText);
}

void DebugSettingsButton::Start() {
  if (Button* button = node().GetComponent<Button>()) {
    button->onClick.Subscribe(this, [this] { OnClick(); });
  } else {
    Log::Warning("[DebugSettingsButton] {} has no button to count the taps of.", node().name());
  }
}

void DebugSettingsButton::OnEnable() { numClicksLeft = numClicksToChange; }

void DebugSettingsButton::OnClick() {
  // With 5, four taps leave 4, 3, 2 and 1 and return; the fifth reaches 0 and writes. Later taps
  // go below zero and write too.
  if (--numClicksLeft > 0) return;
  if (targetText) targetText->SetText(DebugSettingsText::GetText());
}

}  // namespace sv
