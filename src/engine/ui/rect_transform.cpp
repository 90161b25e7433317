/*
 * Works out a node's rectangle from its parent's, on demand: setters store a value and invalidate
 * the transform, and the next reading leads to `ResolveAnchor`, which fills `resolved` and
 * `anchorSpan`.
 */
#include "engine/ui/rect_transform.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"

namespace sv {

SV_COMPONENT(RectTransform);

RectTransform& RectTransform::Ensure(Node& node) {
  if (RectTransform* existing = Of(node)) return *existing;
  auto& added = node.AddComponent<RectTransform>();
  added.SetAnchor(Anchor::Fill());
  return added;
}

void RectTransform::Describe(Fields& fields) {
  fields("anchor", _anchor);
  fields("pivot", _pivot);
  fields("size", _size);
  fields("margin", _margin);
}

const Rect& RectTransform::rect() const {
  // Bringing the transform up to date resolves the anchor.
  transform().revision();
  return resolved;
}

// With a parent 400 wide, no margin, an anchor from 0 to 1, a size of -40 and a pivot of 0.5, the
// span is 400 and the width 360; `resolved` runs from -180 to 180, and the pivot lands 200 from
// the parent's left edge.
Vec2 RectTransform::ResolveAnchor() const {
  const RectTransform* parent = node().parent() ? Of(*node().parent()) : nullptr;
  const Rect room = _margin.Shrink(parent ? parent->rect() : Rect{});
  anchorSpan = room.size() * (_anchor.max - _anchor.min);
  const Vec2 size = anchorSpan + _size;
  resolved = Rect::FromSize(-size * pivot(), size);
  return room.min + room.size() * _anchor.min + anchorSpan * pivot();
}

void RectTransform::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void RectTransform::SetSizeAlong(int axis, float size) {
  // Refreshes `anchorSpan`, which may be stale. With a span of 400, a wanted 360 is stored as -40.
  rect();
  Change(_size[axis], size - anchorSpan[axis]);
}

void RectTransform::SetAnchor(const Anchor& anchor) {
  // Fixed before the anchor changes, as a pivot that was not given would follow the new anchor's
  // center.
  _pivot = pivot();
  Change(_anchor, anchor);
}

Affine RectTransform::localToScreen() const {
  const Canvas* canvas = Canvas::Of(node());
  return canvas ? canvas->worldToScreen() * transform().matrix() : transform().matrix();
}

Rect RectTransform::screenBounds() const { return localToScreen().Bounds(rect()); }

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const { return localToScreen().Inverse().Point(screenPoint); }

}  // namespace sv
