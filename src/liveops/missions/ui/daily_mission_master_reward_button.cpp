/*
 * Shows the state of the day's master reward and pays it out when its button is pressed.
 * `UpdateDisplay` reads everything from the shared `MissionTracker` and keeps no copy of the claim
 * state, so it can be called again at any time; `DailyMissionsList` does so after new missions are
 * drawn. `Start` has to record the image's colour before the first update, and `OnEnable` updates
 * nothing until that has happened.
 */
#include "liveops/missions/ui/daily_mission_master_reward_button.h"

#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "liveops/missions/mission_tracker.h"
#include "ui/localization/sv_localization.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(DailyMissionMasterRewardButton);

void DailyMissionMasterRewardButton::Describe(Fields& fields) {
  fields("image", _image);
  fields("text", _text);
  fields("inactiveColor", _inactiveColor);
  fields("particles", _particles);
  fields("preview", _preview);
  fields.Action("ClaimReward", [this] { ClaimReward(); });
}

void DailyMissionMasterRewardButton::Start() {
  // Read before `UpdateDisplay`, which may paint the image with `_inactiveColor`; afterwards the
  // original colour could no longer be read back from it.
  if (_image) _activeColor = _image->color();
  UpdateDisplay();
  _isInitialized = true;
}

void DailyMissionMasterRewardButton::OnEnable() {
  if (_isInitialized) UpdateDisplay();
}

void DailyMissionMasterRewardButton::UpdateDisplay() {
  const MissionTracker* tracker = MissionTracker::instance();
  if (!tracker) return;
  if (tracker->hasClaimedMasterReward()) {
    if (_text) _text->SetText(SVLocalization::GetTranslation("MISSION_CLAIMED"));
    if (_image) _image->SetColor(_inactiveColor);
    if (_preview) _preview->SetActive(false);
    return;
  }
  if (_text) _text->SetText(tracker->GetDailyMasterReward());
  if (_preview) _preview->SetActive(tracker->HasDailyMasterRewardPreview());
  if (_image) _image->SetColor(tracker->HasCompletedDailyMissions() ? _activeColor : _inactiveColor);
}

void DailyMissionMasterRewardButton::ClaimReward() {
  MissionTracker* tracker = MissionTracker::instance();
  // The colour is only a hint: the button can still be pressed while dim, so the conditions for
  // paying are checked here.
  if (!tracker || tracker->hasClaimedMasterReward() || !tracker->HasCompletedDailyMissions()) return;
  tracker->ClaimDailyMasterReward();
  UpdateDisplay();
  if (_particles) _particles->Play();
  SoundManager::PlaySound("getcoins", false);
}

}  // namespace sv
