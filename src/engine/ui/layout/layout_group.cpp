/*
 * Collects the children that take part and moves them on behalf of the concrete groups. `Prepare`
 * must run first: it fills `members` and gives each one a slot per axis, and `Place` then works by
 * index into both. The slots outlive a settling, which is how an unchanged place is recognised.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/content/fields.h"
#include "engine/ui/layout/layout_element.h"

namespace sv {
namespace {

/// As `GetComponent` finds it, by its exact type, which is all that a final class can be: the cast that looks through
/// every base costs a layout more than all the rest of its work.
const LayoutElement* ElementOf(const Node& node) {
  static_assert(std::is_final_v<LayoutElement>);
  for (const auto& owned : node.components()) {
    const Component& component = *owned;
    if (typeid(component) == typeid(LayoutElement)) return static_cast<const LayoutElement*>(&component);
  }
  return nullptr;
}

}  // namespace

void LayoutGroup::Describe(Fields& fields) {
  fields("padding", padding);
  fields("align", align);
}

void LayoutGroup::Forget() {
  for (std::vector<Slot>& along : slots) along.clear();
}

void LayoutGroup::Prepare() {
  members.clear();
  for (const Node* child : node().children()) {
    RectTransform* rect = RectTransform::Of(*child);
    if (!rect || !child->activeSelf()) continue;
    const LayoutElement* element = ElementOf(*child);
    const bool hasElement = element && element->enabled();
    if (hasElement && element->ignore) continue;
    // A disabled element counts as none, so the child is treated as a plain member.
    members.push_back(hasElement ? Member{rect, element->flexible, element->minLength} : Member{rect});
    rect->SetAnchor(Anchor::At({0, 1}));
    rect->SetMargin({});
  }
  // Old slots survive the resize. If another child now has an index, `Place` notices by the object
  // id.
  for (std::vector<Slot>& along : slots) along.resize(members.size());
}

float LayoutGroup::AlignedStart(int axis, float length) const {
  const float spare = InnerLength(axis) - length;
  // With 60 to spare and a horizontal centre of 0.5, the start is 30 past the left padding. The
  // vertical share is turned round because anchors count upwards and starts downwards.
  return axis == 0 ? padding.left + spare * align.center().x : padding.top + spare * (1 - align.center().y);
}

void LayoutGroup::Place(size_t member, int axis, float start, float length) {
  RectTransform& child = *members[member].rect;
  const Slot slot{child.objectId(), start, length};
  // The length is compared with the child's real size as well, since a `SizeFitter` on it may have
  // resized it since.
  if (std::exchange(slots[axis][member], slot) == slot && child.size()[axis] == length) return;
  child.SetSizeAlong(axis, length);
  Vec2 position = child.anchoredPosition();
  // Positions are those of the pivot, and y points up: a start of 10, a length of 40 and a pivot
  // of 0.5 give -30.
  position[axis] = axis == 0 ? start + length * child.pivot().x : -start - length * (1 - child.pivot().y);
  child.SetAnchoredPosition(position);
}

}  // namespace sv
