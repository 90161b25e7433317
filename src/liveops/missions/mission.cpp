/*
 * Carries a mission through achievement and claiming, and reads and writes its saved state. A
 * saved entry must pass `IsReadable` and be a kind the tracker offers before
 * `MissionTypeExtensions` builds it. `CompleteMission` and `ClaimReward` change a flag first and
 * raise the events afterwards, because the tracker's handlers read and save that state while the
 * event runs.
 */
#include "liveops/missions/mission.h"

#include "core/json.h"
#include "economy/coins_controller.h"
#include "engine/base/log.h"
#include "liveops/missions/continuous_mission_template.h"
#include "liveops/missions/mission_tracker.h"
#include "liveops/missions/mission_type_extensions.h"
#include "services/analytics/analytics_controller.h"

namespace sv {
namespace {

constexpr std::string_view CLAIM_PLACEMENT = "mission_claim";

// A missing type becomes -1, which leaves it to the tracker's template lookup to refuse the entry.
MissionType TypeOf(const Json& node) { return static_cast<MissionType>(Member<int>(node, "missionType").value_or(-1)); }

// The two flags must be present, while the numbers may be absent but not of a wrong type.
bool IsReadable(const Json& node) {
  const auto isAbsentOrNumber = [&](std::string_view name) {
    return !FindMember(node, name) || Member<int>(node, name);
  };
  // Old saves went by a "trackingKey", and their numbers meant other things.
  return !FindMember(node, "trackingKey") && Member<bool>(node, "isAchieved") && Member<bool>(node, "isClaimed") &&
         isAbsentOrNumber("repeatCount") && isAbsentOrNumber("target") && isAbsentOrNumber("current");
}

}  // namespace

std::shared_ptr<Mission> Mission::FromJSON(const Json& node, bool isDailyMission) {
  if (IsReadable(node) && MissionTracker::instance()->IsValidMission(TypeOf(node), isDailyMission)) {
    return MissionTypeExtensions::FromJSON(TypeOf(node), node, isDailyMission);
  }
  Log::Warning("[Mission] Dropping a saved mission that cannot be used: {}", Dump(node));
  return nullptr;
}

Mission::Mission(MissionType type, bool isDaily, int repeatCount)
    : _missionType(type),
      _repeatCount(repeatCount),
      _template(MissionTypeExtensions::GetTemplate(type, isDaily)),
      _isDaily(isDaily) {
  // Daily missions pay coins and chain steps pay gems; the other amount stays 0. The gems depend
  // on the step, so step 2 takes entry 2 of the chain's list.
  if (isDaily) {
    _coinReward = MissionTracker::instance()->GetDailyCoinReward();
  } else if (const auto* chain = dynamic_cast<const ContinuousMissionTemplate*>(_template.get())) {
    _gemReward = chain->GetGemReward(repeatCount);
  }
}

Mission::Mission(const Json& node, bool isDaily)
    : Mission(TypeOf(node), isDaily, Member<int>(node, "repeatCount").value_or(0)) {
  _isAchieved = Member<bool>(node, "isAchieved").value_or(false);
  _isClaimed = Member<bool>(node, "isClaimed").value_or(false);
}

// Rewards are left out because the constructor derives them again; `repeatCount` is what lets it
// find the right gem reward.
Json Mission::ToJSON() const {
  return {{"missionType", static_cast<int>(_missionType)},
          {"isAchieved", _isAchieved},
          {"isClaimed", _isClaimed},
          {"repeatCount", _repeatCount}};
}

void Mission::CompleteMission() {
  if (_isAchieved) return;
  // Set before the events: the tracker checks its chains during the update, and a repeated call
  // from there must return at the test above.
  _isAchieved = true;
  TriggerMissionUpdate();
  EventMissionCompleted.Raise(*this);
  AnalyticsController::tracker().TrackMissionComplete(_isDaily, analyticsNumber(), analyticsID(),
                                                      MissionTracker::instance()->GetTimeUntilDailyMissionsReset());
}

void Mission::ClaimReward() {
  // The update has the tracker replace this step with its chain's next.
  const auto keepAlive = shared_from_this();
  CoinsController::instance()->coins().Add(_coinReward, CLAIM_PLACEMENT);
  CoinsController::instance()->gems().Add(_gemReward, CLAIM_PLACEMENT);
  // The tracker advances only steps that are already claimed, so this has to precede the update.
  _isClaimed = true;
  TriggerMissionUpdate();
  AnalyticsController::tracker().TrackMissionCollected(_isDaily, analyticsNumber(), analyticsID());
}

std::string_view Mission::trackingKey() const { return MissionTypeExtensions::GetTrackingID(_missionType); }

int Mission::analyticsNumber() const { return _isDaily ? MissionTracker::instance()->dayMissionsGenerated() : 0; }

}  // namespace sv
