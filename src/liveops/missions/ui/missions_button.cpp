#include "liveops/missions/ui/missions_button.h"

#include "engine/prelude.h"
#include "liveops/missions/mission_tracker.h"
#include "liveops/missions/ui/missions_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(MissionsButton);

void MissionsButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("violator", _violator);
}

void MissionsButton::Start() {
  CheckState();
  _isInitialized = true;
}

void MissionsButton::OnEnable() {
  if (_isInitialized) CheckState();
}

void MissionsButton::OnClick() {
  BaseButton::OnClick();
  CheckState();
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<MissionsPopup> popup = popups ? popups->missionsPopup() : nullptr;
  if (!popup) return Log::Warning("[MissionsButton] There is no missions popup to open");
  popup->Show([button = Ref<MissionsButton>(this)] {
    if (button) button->CheckState();
  });
}

void MissionsButton::CheckState() {
  const MissionTracker* tracker = MissionTracker::instance();
  const bool hasChanges = tracker && (tracker->HasDailyChanges() || tracker->HasContinuousChanges());
  if (_violator) _violator->SetActive(hasChanges);
}

}  // namespace sv
