/*
 * Flips a stored state on each click, shows it through the two nodes and tells listeners only
 * about real changes.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/content/fields.h"

namespace sv {

SV_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("isOn", _isOn);
  fields("whileOn", _whileOn);
  fields("whileOff", _whileOff);
}

void Toggle::OnEnable() {
  Control::OnEnable();
  // Puts the starting state on the nodes without raising the event.
  Show();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) SetOn(!_isOn);
}

void Toggle::SetOn(bool isOn) {
  if (std::exchange(_isOn, isOn) == isOn) return;
  Show();
  onValueChanged.Raise(isOn);
}

void Toggle::Show() {
  if (_whileOn) _whileOn->SetActive(_isOn);
  if (_whileOff) _whileOff->SetActive(!_isOn);
}

}  // namespace sv
