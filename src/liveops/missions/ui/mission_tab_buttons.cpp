#include "liveops/missions/ui/mission_tab_buttons.h"

#include "engine/prelude.h"
#include "liveops/missions/mission_tracker.h"

namespace sv {

SV_COMPONENT(DailyMissionButton);
SV_COMPONENT(ContinuousMissionButton);

void DailyMissionButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("violator", _violator);
}

void DailyMissionButton::Start() {
  CheckState();
  CheckAnalytics();
  _isInitialized = true;
}

void DailyMissionButton::OnEnable() {
  if (!_isInitialized) return;
  CheckState();
  CheckAnalytics();
}

void DailyMissionButton::OnClick() {
  BaseButton::OnClick();
  if (MissionTracker* tracker = MissionTracker::instance()) tracker->SetDailyMissionsNew(false);
  CheckState();
}

void DailyMissionButton::CheckState() {
  const MissionTracker* tracker = MissionTracker::instance();
  const bool hasNews = tracker && (tracker->HasUnclaimedDailyMission() || tracker->areDailyMissionsNew() ||
                                   (tracker->HasCompletedDailyMissions() && !tracker->hasClaimedMasterReward()));
  if (_violator) _violator->SetActive(hasNews);
}

void DailyMissionButton::CheckAnalytics() {
  if (MissionTracker* tracker = MissionTracker::instance()) tracker->CheckDailyAnalytics();
}

void ContinuousMissionButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("violator", _violator);
}

void ContinuousMissionButton::Start() {
  CheckState();
  _isInitialized = true;
}

void ContinuousMissionButton::OnEnable() {
  if (_isInitialized) CheckState();
}

void ContinuousMissionButton::OnClick() {
  BaseButton::OnClick();
  CheckState();
}

void ContinuousMissionButton::CheckState() {
  const MissionTracker* tracker = MissionTracker::instance();
  if (_violator) _violator->SetActive(tracker && tracker->HasUnclaimedContinuousMissions());
}

}  // namespace sv
