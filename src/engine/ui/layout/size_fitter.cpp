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
  if (auto* group = node().GetComponent<LayoutGroup>())
    return group->enabled() ? group->PreferredLength(axis) : size[axis];
  auto* graphic = node().GetComponent<Graphic>();
  return graphic ? graphic->PreferredSize(axis == 0 ? UNLIMITED : size.x)[axis] : size[axis];
}

}  // namespace sv
