#pragma once

#include "core/json.h"
#include "liveops/missions/mission_type.h"

namespace sv {

/// A stored mission, achieved once its count meets its target.
inline Json MissionEntry(MissionType type, int current, int target, int step = 0, bool isClaimed = false) {
  return {{"missionType", static_cast<int>(type)},
          {"isAchieved", current >= target},
          {"isClaimed", isClaimed},
          {"repeatCount", step},
          {"target", target},
          {"current", current}};
}

}  // namespace sv
