/*
 * Counts the fingers on a control and combines that with its own switch and the groups above to
 * decide whether it answers and how bright it is painted.
 */
#include "engine/ui/controls/control.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas_group.h"

namespace sv {
namespace {

constexpr float PRESSED_BRIGHTNESS = 0.86f;

}  // namespace

void Control::Describe(Fields& fields) {
  fields("interactable", _interactable);
  fields("showsState", _showsState);
}

void Control::OnEnable() { rectTransform().parts.control = this; }

void Control::OnDisable() {
  rectTransform().parts.control = nullptr;
  fingersDown = 0;
}

void Control::OnPointerDown(const PointerEvent&) { ++fingersDown; }

// A release may follow after `OnDisable` has zeroed the count, which must not go negative.
void Control::OnPointerUp(const PointerEvent&) { fingersDown = std::max(0, fingersDown - 1); }

bool Control::IsUsable() const {
  // Starts at the control's own node, so a group beside it locks it too.
  for (const Node* above = &node(); above; above = above->parent()) {
    const RectTransform* rect = RectTransform::Of(*above);
    if (rect && rect->parts.group && !rect->parts.group->interactable()) return false;
  }
  return _interactable && isActiveAndEnabled();
}

float Control::brightness() const { return _showsState && fingersDown > 0 && IsUsable() ? PRESSED_BRIGHTNESS : 1; }

}  // namespace sv
