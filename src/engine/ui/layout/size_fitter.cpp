/*
 * Resizes the node along the chosen axes to what its layout group or graphic asks for, within the
 * limits. It does so while measuring, which runs from the leaves up, so a group above already
 * reads the fitted size.
 */
#include "engine/ui/layout/size_fitter.h"

#include "engine/content/fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_group.h"

namespace sv {

SV_COMPONENT(SizeFitter);

void SizeFitter::Describe(Fields& fields) {
  fields("fit", _fit);
  fields("min", _min);
  fields("max", _max);
}

void SizeFitter::Measure(int axis) {
  if (_fit == (axis == 0 ? FitAxes::Height : FitAxes::Width)) return;
  rectTransform().SetSizeAlong(axis, Clamp(ContentLength(axis), _min[axis], _max[axis]));
}

float SizeFitter::ContentLength(int axis) const {
  const Vec2 size = rectTransform().size();
  const auto [group, graphic] = Contents();
  // A group goes before a graphic, so a row with a background picture follows its children. While
  // the group is disabled, the size stays.
  if (group) return group->enabled() ? group->PreferredLength(axis) : size[axis];
  // The height is asked for at the width the node has by now, which the x pass has settled.
  return graphic ? graphic->PreferredSize(axis == 0 ? UNLIMITED : size.x)[axis] : size[axis];
}

// The casts that look through every base cost a layout more than the rest of its work, and the components seldom
// change.
std::pair<LayoutGroup*, Graphic*> SizeFitter::Contents() const {
  const auto& components = node().components();
  const auto isSeen = [&] {
    if (components.size() != seenComponents.size()) return false;
    for (size_t i = 0; i < components.size(); ++i) {
      const Component& component = *components[i];
      // A new component could sit at the address of a removed one, so the type is compared too.
      if (seenComponents[i].first != &component || seenComponents[i].second != &typeid(component)) return false;
    }
    return true;
  };
  if (!isSeen()) {
    seenComponents.clear();
    for (const auto& owned : components) {
      const Component& component = *owned;
      seenComponents.emplace_back(&component, &typeid(component));
    }
    seenContents = {node().GetComponent<LayoutGroup>(), node().GetComponent<Graphic>()};
  }
  return seenContents;
}

}  // namespace sv
