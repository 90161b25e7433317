#include "liveops/missions/ui/marked_button.h"

#include "engine/prelude.h"

namespace sv {

void MarkedButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("violator", _violator);
}

void MarkedButton::Start() {
  CheckState();
  OnRefresh();
  _isInitialized = true;
}

void MarkedButton::OnEnable() {
  if (!_isInitialized) return;
  CheckState();
  OnRefresh();
}

void MarkedButton::OnClick() {
  BaseButton::OnClick();
  OnPress();
  CheckState();
}

void MarkedButton::CheckState() {
  if (_violator) _violator->SetActive(HasNews());
}

}  // namespace sv
