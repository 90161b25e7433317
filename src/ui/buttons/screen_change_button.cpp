/*
 * Lets the base button handle the click first, then has the UI controller switch to the screen set
 * in the `screen` field.
 */
#include "ui/buttons/screen_change_button.h"

#include "engine/prelude.h"
#include "ui/screens/ui_controller.h"

namespace sv {

SV_COMPONENT(ScreenChangeButton);

void ScreenChangeButton::Describe(Fields& fields) {
  fields("screen", _screen);
  BaseButton::Describe(fields);
}

void ScreenChangeButton::OnClick() {
  BaseButton::OnClick();
  UIController::instance()->SetActiveScreen(_screen);
}

}  // namespace sv
