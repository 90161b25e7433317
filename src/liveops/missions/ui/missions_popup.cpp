/*
 * Switches the missions popup between its two lists and decides whether tabs or a single title
 * stand above them. `Show`, `ShowContinuousMissions` and `ShowDailyMissions` set
 * `_isContinuousMissionsActive` and leave the rest to `UpdateTabs`, which derives the lists, tabs,
 * titles and markers from that flag, the unlocked levels and the tracker. Most references are
 * tested before use, so a popup without some of its parts still works.
 */
#include "liveops/missions/ui/missions_popup.h"

#include "core/tunables/variables.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "liveops/missions/mission_tracker.h"
#include "liveops/missions/ui/continuous_missions_list.h"
#include "liveops/missions/ui/daily_missions_list.h"
#include "run/level_controller.h"

namespace sv {

SV_COMPONENT(MissionsPopup);

namespace {

// Without a level controller the count is 0, which keeps anything with a threshold above 0 locked.
int UnlockedLevelCount() {
  LevelController* levels = LevelController::instance();
  return levels ? static_cast<int>(levels->unlockedLevels().size()) : 0;
}

// A threshold that is not set counts as 0, which any number of levels reaches.
int Threshold(const std::shared_ptr<IntVariable>& variable) { return variable ? variable->Value() : 0; }

void SetTab(CanvasGroup* group, Image* image, float alpha, const Color& color) {
  if (group) group->SetAlpha(alpha);
  if (image) image->SetColor(color);
}

}  // namespace

void MissionsPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("tabsParent", tabsParent);
  fields("titlesParent", titlesParent);
  fields("dailyTitle", dailyTitle);
  fields("continuousTitle", continuousTitle);
  fields("dailyTabGroup", dailyTabGroup);
  fields("continuousTabGroup", continuousTabGroup);
  fields("dailyTabImage", dailyTabImage);
  fields("continuousTabImage", continuousTabImage);
  fields("enabledTabColor", enabledTabColor);
  fields("disabledTabColor", disabledTabColor);
  fields("disabledTabAlpha", disabledTabAlpha);
  fields("dailyViolator", dailyViolator);
  fields("continuousViolator", continuousViolator);
  fields("dailyMissionsUnlock", dailyMissionsUnlock);
  fields("continuousMissionsUnlock", continuousMissionsUnlock);
  fields("dailyList", dailyList);
  fields("continuousList", continuousList);
  fields("isContinuousMissionsActive", _isContinuousMissionsActive);
  fields.Action("ShowContinuousMissions", [this] { ShowContinuousMissions(); });
  fields.Action("ShowDailyMissions", [this] { ShowDailyMissions(); });
}

void MissionsPopup::Show(std::function<void()> onClose) {
  _onClose = std::move(onClose);
  _isContinuousMissionsActive = true;
  // The tabs are settled before the popup opens, so it does not appear with the state of its last
  // use.
  UpdateTabs();
  OpenPopup("missions");
}

void MissionsPopup::ShowContinuousMissions() {
  _isContinuousMissionsActive = true;
  UpdateTabs();
}

void MissionsPopup::ShowDailyMissions() {
  if (isDailyTabLocked()) return Log::Info("[MissionsPopup] The daily missions are not there yet");
  _isContinuousMissionsActive = false;
  UpdateTabs();
}

bool MissionsPopup::isDailyTabLocked() const {
  const MissionTracker* tracker = MissionTracker::instance();
  // Reaching the threshold is enough: with a threshold of 3, two unlocked levels lock the tab and
  // three do not. An empty set of missions locks it at any level.
  return UnlockedLevelCount() < Threshold(dailyMissionsUnlock) || !tracker || tracker->dailyMissions().empty();
}

void MissionsPopup::UpdateTabs() {
  const bool isDailyLocked = isDailyTabLocked();
  // Overrides an earlier choice, so the daily list is not left open if its tab has become locked
  // since.
  if (isDailyLocked) _isContinuousMissionsActive = true;
  if (_isContinuousMissionsActive) {
    if (dailyList) dailyList->Hide();
    if (continuousList) continuousList->Show();
  } else {
    if (continuousList) continuousList->Hide();
    if (dailyList) dailyList->Show();
  }

  // With a daily threshold of 5, a continuous one of 3 and four unlocked levels, the daily tab is
  // locked: the tabs are hidden and `continuousTitle` shows.
  const bool showsTabs = !isDailyLocked && UnlockedLevelCount() >= Threshold(continuousMissionsUnlock);
  if (tabsParent) tabsParent->SetActive(showsTabs);
  if (titlesParent) titlesParent->SetActive(!showsTabs);
  if (!showsTabs) {
    if (continuousTitle) continuousTitle->SetActive(isDailyLocked);
    if (dailyTitle) dailyTitle->SetActive(!isDailyLocked);
  } else if (_isContinuousMissionsActive) {
    SetTab(continuousTabGroup.get(), continuousTabImage.get(), 1, enabledTabColor);
    SetTab(dailyTabGroup.get(), dailyTabImage.get(), disabledTabAlpha, disabledTabColor);
  } else {
    SetTab(dailyTabGroup.get(), dailyTabImage.get(), 1, enabledTabColor);
    SetTab(continuousTabGroup.get(), continuousTabImage.get(), disabledTabAlpha, disabledTabColor);
  }

  const MissionTracker* tracker = MissionTracker::instance();
  // Read after the lists are switched, because `DailyMissionsList::Show` clears the "new" mark.
  // Both markers keep these values until `UpdateTabs` runs again.
  if (dailyViolator) dailyViolator->SetActive(_isContinuousMissionsActive && tracker && tracker->HasDailyChanges());
  if (continuousViolator) {
    continuousViolator->SetActive(!_isContinuousMissionsActive && tracker && tracker->HasContinuousChanges());
  }
}

}  // namespace sv
