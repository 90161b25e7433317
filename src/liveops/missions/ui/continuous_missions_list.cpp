/*
 * Shows and hides the chains' tab by switching its node; the rows look after their own contents.
 */
#include "liveops/missions/ui/continuous_missions_list.h"

#include "engine/prelude.h"
#include "liveops/missions/ui/continuous_mission_display.h"

namespace sv {

SV_COMPONENT(ContinuousMissionsList);

void ContinuousMissionsList::Describe(Fields& fields) { fields("displays", displays); }

void ContinuousMissionsList::Show() { node().SetActive(true); }

void ContinuousMissionsList::Hide() { node().SetActive(false); }

}  // namespace sv
