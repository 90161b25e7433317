/*
 * Opens the missions popup from the hub and brings the button's marker up to date once the popup
 * closes.
 */
#include "liveops/missions/ui/missions_button.h"

#include "engine/prelude.h"
#include "liveops/missions/mission_tracker.h"
#include "liveops/missions/ui/missions_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(MissionsButton);

bool MissionsButton::HasNews() const {
  const MissionTracker* tracker = MissionTracker::instance();
  return tracker && (tracker->HasDailyChanges() || tracker->HasContinuousChanges());
}

void MissionsButton::OnClick() {
  MarkedButton::OnClick();
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<MissionsPopup> popup = popups ? popups->missionsPopup() : nullptr;
  if (!popup) return Log::Warning("[MissionsButton] There is no missions popup to open");
  // Claims made in the popup can change the marker. The button may be gone by then, so the
  // callback holds a `Ref` and tests it.
  popup->Show([button = Ref<MissionsButton>(this)] {
    if (button) button->CheckState();
  });
}

}  // namespace sv
