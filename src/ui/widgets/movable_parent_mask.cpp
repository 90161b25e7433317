/*
 * Shifts the clip left by the empty share of its width and its children right by as much, so that
 * the two cancel out.
 */
#include "ui/widgets/movable_parent_mask.h"

#include "engine/prelude.h"
#include "engine/ui/rect_transform.h"

namespace sv {

SV_COMPONENT(MovableParentMask);

void MovableParentMask::Describe(Fields& fields) { fields("fillAmount", _fillAmount); }

void MovableParentMask::NoteRest() {
  rest = Rest{transform().anchoredPosition(), RectTransform::Ensure(node()).width(), {}};
  for (Node* child : node().children()) rest->children.emplace_back(child, child->transform().anchoredPosition());
}

void MovableParentMask::SetFillAmount(float amount) {
  if (!rest) NoteRest();
  // Written as a test for above zero, so that NaN ends up as 0 too.
  _fillAmount = amount > 0 ? Clamp01(amount) : 0;
  // With a width of 200 and a fill of 0.25 the shift is 150.
  const Vec2 shift((1 - _fillAmount) * rest->width, 0);
  transform().SetAnchoredPosition(rest->position - shift);
  for (const auto& [child, position] : rest->children) {
    if (child) child->transform().SetAnchoredPosition(position + shift);
  }
}

}  // namespace sv
