/*
 * Shifts a container while it is pressed and restores it on release. The rest position is read
 * once at creation, so the container must be in place by then.
 */
#include "ui/buttons/offset_button_animation.h"

#include "engine/prelude.h"
#include "engine/ui/controls/button.h"

namespace sv {

SV_COMPONENT(OffsetButtonAnimation);

void OffsetButtonAnimation::Describe(Fields& fields) {
  fields("container", container);
  fields("offset", offset);
}

void OffsetButtonAnimation::OnCreate() { _originPosition = container->transform().anchoredPosition(); }

void OffsetButtonAnimation::OnPointerDown(const PointerEvent&) {
  // A node without a Button still moves; only a button that is not interactable holds it back.
  if (const auto* button = node().GetComponent<Button>(); button && !button->interactable()) return;
  container->transform().SetAnchoredPosition(container->transform().anchoredPosition() + offset);
  _didDown = true;
}

void OffsetButtonAnimation::OnPointerUp(const PointerEvent&) {
  // Acts only after a press that moved the container.
  if (std::exchange(_didDown, false)) container->transform().SetAnchoredPosition(_originPosition);
}

}  // namespace sv
