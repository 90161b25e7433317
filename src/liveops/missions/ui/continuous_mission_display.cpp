/*
 * Draws one row of the chains' list and pays out its step. The row keeps only an index and looks
 * its mission up in the tracker at each use, because a claim can replace the mission. Drawing
 * happens at Start, on later enables and after a claim; progress made while the row stays visible
 * does not redraw it.
 */
#include "liveops/missions/ui/continuous_mission_display.h"

#include "core/helpers/number_format.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "liveops/missions/mission.h"
#include "liveops/missions/mission_tracker.h"
#include "ui/localization/sv_localization.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(ContinuousMissionDisplay);

void ContinuousMissionDisplay::Describe(Fields& fields) {
  fields("missionIndex", _missionIndex);
  fields("bg", _bg);
  fields("evenBg", _evenBg);
  fields("oddBg", _oddBg);
  fields("actionButton", _actionButton);
  fields("actionButtonIcon", _actionButtonIcon);
  fields("claimText", _claimText);
  fields("claimedText", _claimedText);
  fields("incompleteColor", _incompleteColor);
  fields("claimColor", _claimColor);
  fields("completeColor", _completeColor);
  fields("incompleteSprite", _incompleteSprite);
  fields("completeSprite", _completeSprite);
  fields("description", _description);
  fields("progress", _progress);
  fields("reward", _reward);
  fields("particles", _particles);
  fields.Action("ClaimReward", [this] { ClaimReward(); });
}

void ContinuousMissionDisplay::Start() {
  UpdateDisplay();
  _isInitialized = true;
}

void ContinuousMissionDisplay::OnEnable() {
  // An enable before Start draws nothing, since Start does the first drawing itself.
  if (_isInitialized) UpdateDisplay();
}

// The tracker's list owns the result, so use it at once and do not keep it across a claim.
Mission* ContinuousMissionDisplay::mission() const {
  const MissionTracker* tracker = MissionTracker::instance();
  if (!tracker || _missionIndex < 0 || _missionIndex >= static_cast<int>(tracker->continuousMissions().size())) {
    return nullptr;
  }
  return tracker->continuousMissions()[_missionIndex].get();
}

void ContinuousMissionDisplay::UpdateDisplay() {
  const Mission* shown = mission();
  // Nothing in this class shows the row again. Once something else activates it, OnEnable redraws
  // it.
  if (!shown) return node().SetActive(false);
  if (_bg) _bg->SetSprite(_missionIndex % 2 == 0 ? _evenBg : _oddBg);
  if (_description) _description->SetText(shown->desciption());
  if (_progress) _progress->SetText(shown->remaining());
  if (_reward) _reward->SetText("<sprite=1> " + ToCommaString(shown->gemReward()));

  // Claimed steps are normally replaced, so this is the look of a finished chain. It overwrites
  // the remaining text set above and returns before the open state is applied.
  if (shown->isClaimed()) {
    if (_actionButton) _actionButton->SetInteractable(false);
    if (_actionButtonIcon) _actionButtonIcon->node().SetActive(false);
    if (_claimText) _claimText->node().SetActive(false);
    if (_claimedText) {
      _claimedText->node().SetActive(true);
      _claimedText->SetColor(_completeColor);
      _claimedText->SetText(SVLocalization::GetTranslation("COMPLETE_LABEL_UPPERCASE"));
    }
    if (_progress) _progress->SetText(SVLocalization::GetTranslation("DONE_LABEL"));
    return;
  }
  // The claim label shows on an unachieved step too, but in the incomplete colour and with the
  // button disabled. Parts that the claimed look switches are set back explicitly, as one row can
  // show either state.
  const bool isAchieved = shown->isAchieved();
  if (_actionButton) _actionButton->SetInteractable(isAchieved);
  if (_actionButtonIcon) {
    _actionButtonIcon->SetSprite(isAchieved ? _completeSprite : _incompleteSprite);
    _actionButtonIcon->node().SetActive(true);
  }
  if (_claimText) {
    _claimText->node().SetActive(true);
    _claimText->SetText(SVLocalization::GetTranslation("CLAIM"));
    _claimText->SetColor(isAchieved ? _claimColor : _incompleteColor);
  }
  if (_claimedText) _claimedText->node().SetActive(false);
}

void ContinuousMissionDisplay::ClaimReward() {
  Mission* claimed = mission();
  // Tested here as well as by the button's state, because the action can be invoked by whatever
  // the scene binds to it.
  if (!claimed || !claimed->isClaimable()) return;
  // The claim makes the tracker put the chain's next step in this one's place.
  claimed->ClaimReward();
  // From here on `claimed` may be gone along with its place in the list. UpdateDisplay looks up
  // the step that now stands there.
  if (_particles) _particles->Play();
  SoundManager::PlaySound("getcoins", false);
  UpdateDisplay();
}

}  // namespace sv
