/*
 * Runs a tap as the base click, then the subclass's Act, then a relabel, in that order, so that
 * LabelText reads the state Act has just left.
 */
#include "debug/system/labelled_debug_button.h"

#include "engine/prelude.h"
#include "engine/text/label.h"

namespace sv {

void LabelledDebugButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("text", text);
}

void LabelledDebugButton::OnEnable() { UpdateLabel(); }

void LabelledDebugButton::OnClick() {
  BaseButton::OnClick();
  Act();
  UpdateLabel();
}

void LabelledDebugButton::UpdateLabel() {
  if (text) text->SetText(LabelText());
}

}  // namespace sv
