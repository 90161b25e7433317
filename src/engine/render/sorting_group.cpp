#include "engine/render/sorting_group.h"

#include "engine/base/global.h"
#include "engine/render/stage.h"

namespace sv {

SV_COMPONENT(SortingGroup);

void SortingGroup::Draw(DrawList& list) { Global<Stage>().DrawSorted(members(), list); }

}  // namespace sv
