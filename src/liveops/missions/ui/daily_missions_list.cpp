/*
 * Runs the daily tab: it shows and hides the node, writes the countdown in `Update`, and exchanges
 * a watched ad for new missions. The exchange takes two steps, since `ResetMissions` only asks for
 * the ad and `OnAdComplete` does the draw when the result arrives. The mission displays and the
 * master reward button below this node are then told to read the tracker again.
 */
#include "liveops/missions/ui/daily_missions_list.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "gamedata/backend/time_helper.h"
#include "liveops/missions/mission_tracker.h"
#include "liveops/missions/ui/daily_mission_display.h"
#include "liveops/missions/ui/daily_mission_master_reward_button.h"
#include "services/ads/ads_controller.h"
#include "ui/localization/sv_localization.h"

namespace sv {

SV_COMPONENT(DailyMissionsList);

namespace {

// An empty id gives empty text without a lookup, so a prefix or suffix can be left out.
std::string Translate(const TextId& id) { return id.empty() ? std::string() : SVLocalization::GetTranslation(id); }

}  // namespace

void DailyMissionsList::Describe(Fields& fields) {
  fields("timeLeftText", _timeLeftText);
  fields("timeLeftPrefix", _timeLeftPrefix);
  fields("timeLeftSuffix", _timeLeftSuffix);
  fields("resetMissions", _resetMissions);
  fields.Action("ResetMissions", [this] { ResetMissions(); });
}

void DailyMissionsList::Show() {
  MissionTracker* tracker = MissionTracker::instance();
  // Set only as the tab is shown. The offer is closed without a tracker, and once all the day's
  // missions are completed.
  if (_resetMissions) _resetMissions->SetInteractable(tracker && !tracker->HasCompletedDailyMissions());
  if (tracker) tracker->SetDailyMissionsNew(false);
  CheckAnalytics();
  node().SetActive(true);
}

void DailyMissionsList::Hide() { node().SetActive(false); }

void DailyMissionsList::CheckAnalytics() {
  if (MissionTracker* tracker = MissionTracker::instance()) tracker->CheckDailyAnalytics();
}

void DailyMissionsList::Update() {
  const MissionTracker* tracker = MissionTracker::instance();
  if (!_timeLeftText || !tracker) return;
  const int left = tracker->GetTimeUntilDailyMissionsReset();
  // A negative time means there is no countdown to show, so a fixed text takes its place, without
  // prefix or suffix.
  if (left < 0) return _timeLeftText->SetText(SVLocalization::GetTranslation("MISSIONS_RESET_ON_APP_CLOSE"));
  _timeLeftText->SetText(Translate(_timeLeftPrefix) +
                         TimeHelper::GetHMSStringFromSeconds(left, true, true, true, true) +
                         Translate(_timeLeftSuffix));
}

void DailyMissionsList::ResetMissions() {
  // Subscribed before the ad is requested, so that a result raised during the call itself is heard
  // too.
  AdsController::EventRewardAdComplete().Subscribe(this, &DailyMissionsList::OnAdComplete);
  AdsController::ShowRewardAd(RESET_AD_PLACEMENT, true);
}

void DailyMissionsList::OnAdComplete(bool success) {
  // The event is shared by all reward ads. Leaving it first, on failure as well, keeps a later ad
  // from drawing new missions here.
  AdsController::EventRewardAdComplete().Unsubscribe(this);
  MissionTracker* tracker = MissionTracker::instance();
  if (!success || !tracker) return;
  tracker->RandomizeDailyMissions(false);
  RefreshDisplays();
}

void DailyMissionsList::RefreshDisplays() {
  for (DailyMissionDisplay* display : node().GetComponentsInChildren<DailyMissionDisplay>()) display->UpdateDisplay();
  // The draw also reopens the master reward.
  for (auto* master : node().GetComponentsInChildren<DailyMissionMasterRewardButton>()) master->UpdateDisplay();
}

}  // namespace sv
