/*
 * A click hands this button's axis and index to the popup above it, which saves them and calls
 * SetChosen back on its buttons, so the colour follows the saved choice and not the click itself.
 */
#include "world/boulder/controls/control_toggle_button.h"

#include "engine/prelude.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "world/boulder/controls/controls_popup.h"

namespace sv {

SV_COMPONENT(ControlToggleButton);

void ControlToggleButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("_activeColor", _activeColor);
  fields("_inactiveColor", _inactiveColor);
  fields("isHorizontal", isHorizontal);
  fields("index", index);
}

void ControlToggleButton::OnClick() {
  BaseButton::OnClick();
  // Without a popup above, nothing is saved.
  if (ControlsPopup* popup = node().GetComponentInParent<ControlsPopup>()) popup->SetControls(isHorizontal, index);
}

// The popup colours its buttons before they first wake.
void ControlToggleButton::SetChosen(bool isChosen) {
  Image* face = _buttonImage ? _buttonImage.get() : button().image();
  if (face) face->SetColor(isChosen ? _activeColor : _inactiveColor);
}

}  // namespace sv
