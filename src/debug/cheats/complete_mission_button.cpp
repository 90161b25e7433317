/*
 * Finds the first mission not yet achieved in the list that `daily` selects, and completes it
 * through the mission's own method. Without a tracker or an open mission, a tap just logs.
 */
#include "debug/cheats/complete_mission_button.h"

#include "engine/prelude.h"
#include "liveops/missions/mission.h"
#include "liveops/missions/mission_tracker.h"

namespace sv {

SV_COMPONENT(CompleteMissionButton);

void CompleteMissionButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("daily", daily);
}

void CompleteMissionButton::OnClick() {
  BaseButton::OnClick();
  const std::string_view kind = daily ? "daily" : "continuous";
  MissionTracker* tracker = MissionTracker::instance();
  if (!tracker) return Log::Warning("[CompleteMissionButton] There are no missions in this scene.");
  // Completing one may replace entries of the list, so hold on to the one found.
  const MissionTracker::Missions missions = daily ? tracker->dailyMissions() : tracker->continuousMissions();
  // The search runs in list order, so repeated taps work through the open missions in turn. `open`
  // points into `missions`, which must therefore live until the mission is completed.
  const auto open = std::ranges::find_if(missions, [](const auto& mission) { return !mission->isAchieved(); });
  if (open == missions.end()) return Log::Info("[CompleteMissionButton] No {} mission is left to achieve.", kind);
  Log::Info("[CompleteMissionButton] Achieving the {} mission {}.", kind, (*open)->analyticsID());
  (*open)->CompleteMission();
}

}  // namespace sv
