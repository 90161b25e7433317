/*
 * Switches on the segment beside it at start, which requires a LevelSegment there.
 */
#include "run/course/force_segment_as_active.h"

#include "engine/prelude.h"
#include "run/course/level_segment.h"

namespace sv {

SV_COMPONENT(ForceSegmentAsActive);

void ForceSegmentAsActive::Start() { node().RequireComponent<LevelSegment>().SetSegmentActive(true); }

}  // namespace sv
