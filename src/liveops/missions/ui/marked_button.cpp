#include "liveops/missions/ui/marked_button.h"

#include "engine/prelude.h"
#include "liveops/missions/mission_tracker.h"

namespace sv {

void MarkedButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("violator", _violator);
}

void MarkedButton::Start() {
  // The hub can start before the missions are loaded, and they load again when a level is unlocked.
  if (MissionTracker* tracker = MissionTracker::instance())
    tracker->EventInitialized.Subscribe(this, &MarkedButton::CheckState);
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
