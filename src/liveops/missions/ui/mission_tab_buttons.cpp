/*
 * Decides when the two tab buttons show their marker, asking the tracker afresh at each check;
 * `MarkedButton` chooses when to check.
 */
#include "liveops/missions/ui/mission_tab_buttons.h"

#include "engine/prelude.h"
#include "liveops/missions/mission_tracker.h"

namespace sv {

SV_COMPONENT(DailyMissionButton);
SV_COMPONENT(ContinuousMissionButton);

bool DailyMissionButton::HasNews() const {
  const MissionTracker* tracker = MissionTracker::instance();
  return tracker && (tracker->HasUnclaimedDailyMission() || tracker->areDailyMissionsNew() ||
                     (tracker->HasCompletedDailyMissions() && !tracker->hasClaimedMasterReward()));
}

void DailyMissionButton::OnPress() {
  // `MarkedButton::OnClick` calls this before `CheckState`, so the marker goes out with the same
  // click unless something is still waiting to be claimed.
  if (MissionTracker* tracker = MissionTracker::instance()) tracker->SetDailyMissionsNew(false);
}

void DailyMissionButton::CheckAnalytics() {
  if (MissionTracker* tracker = MissionTracker::instance()) tracker->CheckDailyAnalytics();
}

bool ContinuousMissionButton::HasNews() const {
  const MissionTracker* tracker = MissionTracker::instance();
  return tracker && tracker->HasUnclaimedContinuousMissions();
}

}  // namespace sv
