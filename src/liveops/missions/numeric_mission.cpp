/*
 * Missions measured by a number that climbs to a target. A notification reaches one of the two
 * subclasses, which works out the new number and passes it to AdvanceTo, where it is stored,
 * tested against the target and announced. Texts are built on demand through localization
 * variables that the tracker shares among missions, so each must be set just before its text is
 * fetched.
 */
#include "liveops/missions/numeric_mission.h"

#include "core/json.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "liveops/missions/mission_template.h"
#include "liveops/missions/mission_tracker.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/sv_localization.h"

namespace sv {

NumericMission::NumericMission(MissionType type, bool isDaily, int current, int target, int repeatCount)
    : Mission(type, isDaily, repeatCount), _target(target), _current(current) {}

// A missing number reads as 0. The analytics ID is not loaded: its member initializer builds it
// from the target, so it must stay declared after the target.
NumericMission::NumericMission(const Json& node, bool isDaily)
    : Mission(node, isDaily),
      _target(Member<int>(node, "target").value_or(0)),
      _current(Member<int>(node, "current").value_or(0)) {}

std::string NumericMission::desciption() const {
  const MissionTracker* tracker = MissionTracker::instance();
  if (!tracker || !missionTemplate()) return "";
  tracker->targetLocVariable().SetValue(std::to_string(_target));
  return WithTarget(missionTemplate()->description());
}

std::string NumericMission::remaining() const {
  if (const MissionTracker* tracker = MissionTracker::instance()) {
    // Widened to 64 bits so that the subtraction cannot overflow, and held at 0 because the count
    // may pass the target: 12 of 10 leaves 0, not -2.
    tracker->remainingLocVariable().SetValue(std::to_string(std::max<int64_t>(0, int64_t{_target} - _current)));
  }
  return SVLocalization::GetTranslation("REMAINING_LABEL_MISSION");
}

// Can exceed 1, as 12 of 10 gives 1.2. A target of 0 or less counts as full, which also avoids
// dividing by zero.
float NumericMission::progress() const { return _target > 0 ? static_cast<float>(_current) / _target : 1; }

void NumericMission::CheckForCompletion() {
  if (_current >= _target) CompleteMission();
}

Json NumericMission::ToJSON() const {
  Json node = Mission::ToJSON();
  node["target"] = _target;
  node["current"] = _current;
  return node;
}

void NumericMission::AdvanceTo(int current) {
  _current = current;
  // Completion comes before the update, so that whoever hears the update finds it settled. It is
  // tested again on each advance past the target.
  CheckForCompletion();
  TriggerMissionUpdate();
}

// "Jump $target$ time(s)" becomes "Jump 1 time" for a target of 1 and "Jump 5 times" for 5.
std::string NumericMission::WithTarget(std::string pattern) const {
  return ReplaceAll(ReplaceAll(std::move(pattern), "$target$", std::to_string(_target)), "(s)", _target < 2 ? "" : "s");
}

std::string NumericMission::MakeAnalyticsID() const {
  return missionTemplate() ? WithTarget(missionTemplate()->analyticsID) : "";
}

void CountMission::NotifyMission(int) { AdvanceTo(SaturatingAdd(current(), 1)); }

std::string ReachMission::remaining() const {
  return SVLocalization::GetTranslation("BEST_LABEL_MISSION") + " " + std::to_string(current());
}

// After values 4, 7 and 5 the number is 7. A lower value still raises an update.
void ReachMission::NotifyMission(int value) { AdvanceTo(std::max(current(), value)); }

}  // namespace sv
