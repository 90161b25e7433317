/*
 * Draws one daily mission slot as open, achieved or claimed, and pays its coins on request. The
 * mission is looked up by index in the tracker at each use, so a new day's mission appears at the
 * next redraw. Redraws come at Start, on later enables and after a claim.
 */
#include "liveops/missions/ui/daily_mission_display.h"

#include "core/helpers/number_format.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "liveops/missions/mission.h"
#include "liveops/missions/mission_tracker.h"
#include "ui/localization/sv_localization.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(DailyMissionDisplay);

void DailyMissionDisplay::Describe(Fields& fields) {
  fields("missionIndex", _missionIndex);
  fields("actionButtonImage", _actionButtonImage);
  fields("fillImage", _fillImage);
  fields("claimedColor", _claimedColor);
  fields("description", _description);
  fields("actionText", _actionText);
  fields("particles", _particles);
  fields.Action("ClaimReward", [this] { ClaimReward(); });
}

void DailyMissionDisplay::Start() {
  // The achieved colour is whatever the scene gave the button image. It must be read before the
  // first UpdateDisplay, which recolours that image.
  if (_actionButtonImage) _achievedColor = _actionButtonImage->color();
  UpdateDisplay();
  _isInitialized = true;
}

void DailyMissionDisplay::OnEnable() {
  if (_isInitialized) UpdateDisplay();
}

Mission* DailyMissionDisplay::mission() const {
  const MissionTracker* tracker = MissionTracker::instance();
  if (!tracker || _missionIndex < 0 || _missionIndex >= static_cast<int>(tracker->dailyMissions().size())) {
    return nullptr;
  }
  return tracker->dailyMissions()[_missionIndex].get();
}

void DailyMissionDisplay::UpdateDisplay() {
  const Mission* shown = mission();
  // An empty slot keeps its last look; the row is not hidden.
  if (!shown) return;
  if (_description) _description->SetText(shown->desciption());
  Color color = Color::Clear();
  std::string action;
  if (shown->isClaimed()) {
    color = _claimedColor;
    action = SVLocalization::GetTranslation("MISSION_CLAIMED");
  } else if (shown->isAchieved()) {
    color = _achievedColor;
    action = "<sprite=0> " + ToCommaString(shown->coinReward());
  } else {
    action = shown->remaining();
    // Only an open mission fills the bar: 3 of 10 gives 0.3. Once achieved, the bar is hidden
    // below, so its old amount does not matter.
    if (_fillImage) _fillImage->SetFillAmount(shown->progress());
  }
  if (_actionButtonImage) _actionButtonImage->SetColor(color);
  if (_actionText) _actionText->SetText(action);
  if (_fillImage) _fillImage->node().SetActive(!shown->isAchieved());
}

void DailyMissionDisplay::ClaimReward() {
  Mission* claimed = mission();
  // A press on an open or already claimed mission ends here, without effects or sound.
  if (!claimed || !claimed->isClaimable()) return;
  claimed->ClaimReward();
  UpdateDisplay();
  if (_particles) _particles->Play();
  SoundManager::PlaySound("getcoins", false);
}

}  // namespace sv
