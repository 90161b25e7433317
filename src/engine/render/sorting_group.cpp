#include "engine/render/sorting_group.h"

#include "engine/base/global.h"
#include "engine/render/stage.h"

namespace sv {

SV_COMPONENT(SortingGroup);

void SortingGroup::Draw(DrawList& list) { Global<Stage>().DrawSorted(members(), list); }

bool SortingGroup::MayShowIn(const Rect& area) {
  const std::optional<Rect> bounds = WorldBounds();
  return !bounds || bounds->Overlaps(area);
}

std::optional<Rect> SortingGroup::WorldBounds() {
  if (isKnown) return known;
  known = Rect::Nothing();
  members().ForEach([&](Renderer& member) {
    if (!known) return;
    const std::optional<Rect> bounds = member.WorldBounds();
    known = bounds ? std::optional(known->Union(*bounds)) : std::nullopt;
  });
  isKnown = true;
  return known;
}

void SortingGroup::OnMembersChanged() {
  isKnown = false;
  BoundsChanged();
}

}  // namespace sv
