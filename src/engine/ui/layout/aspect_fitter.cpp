/*
 * Derives one side from the other, or both from the room that the parent leaves inside the margin.
 */
#include "engine/ui/layout/aspect_fitter.h"

#include "engine/content/fields.h"

namespace sv {

SV_COMPONENT(AspectFitter);

void AspectFitter::Describe(Fields& fields) {
  fields("aspect", aspect);
  fields("fit", _fit);
}

void AspectFitter::Arrange(int) {
  // Put this way round, the test also stops a NaN.
  if (!(aspect > 0)) return;
  RectTransform& rect = rectTransform();
  if (_fit == AspectFit::HeightFromWidth) return rect.SetHeight(rect.width() / aspect);
  if (_fit == AspectFit::WidthFromHeight) return rect.SetWidth(rect.height() * aspect);
  const RectTransform* parent = node().parent() ? RectTransform::Of(*node().parent()) : nullptr;
  if (!parent) return;
  const Vec2 room = rect.margin().Shrink(parent->rect()).size();
  // With room of 200 by 100 and an aspect of 1, the candidate widths are 200 and 100: inside takes
  // 100, covering 200.
  const auto [inside, covering] = std::minmax({room.x, room.y * aspect});
  const float width = _fit == AspectFit::InsideParent ? inside : covering;
  rect.SetSize({width, width / aspect});
}

}  // namespace sv
