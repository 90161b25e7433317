#include "liveops/missions/mission_tracker.h"

namespace sv {

// TODO(#4): the missions themselves, which need the levels, the currencies and the inventory.
void MissionTracker::NotifyTracker(std::string_view, int) {}

}  // namespace sv
