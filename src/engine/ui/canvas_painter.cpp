/*
 * Walks a canvas's nodes depth first and has their graphics add themselves to the draw list, a
 * parent before its children. Each step gets its own copy of the Paint, so fades and control
 * states reach a node's descendants but not its siblings.
 */
#include "engine/ui/canvas_painter.h"

#include "engine/base/faults.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphic.h"

namespace sv {
namespace {

using Parts = RectTransform::Parts;

void PaintNode(Canvas& canvas, const Node& node, DrawList& list, Paint paint);

/// What a node passes on to its own graphic and to all below it.
void Inherit(const Parts& parts, Paint& paint) {
  if (parts.group) paint.tint.a *= parts.group->alpha();
  if (!parts.control) return;
  const float brightness = parts.control->brightness();
  paint.tint = paint.tint * Color{brightness, brightness, brightness};
  if (parts.control->isGreyedOut()) paint.greyscale = 1;
}

// The graphic's own colour goes into a copy, so it does not tint the children.
void PaintGraphic(Graphic* graphic, DrawList& list, Paint paint) {
  if (!graphic) return;
  paint.tint = paint.tint * graphic->color();
  paint.greyscale = std::max(paint.greyscale, graphic->greyscale());
  if (paint.tint.a > 0) Faults::Guard(graphic, [&] { graphic->Draw(list, paint); });
}

void PaintChildren(Canvas& canvas, const Node& node, DrawList& list, const Paint& paint) {
  canvas.DrawMembersOn(node, list);
  for (const Node* child : node.children()) {
    const RectTransform* rect = RectTransform::Of(*child);
    // A nested canvas is skipped here and starts a walk of its own in `PaintCanvas`.
    if (child->activeSelf() && !(rect && rect->parts.canvas)) PaintNode(canvas, *child, list, paint);
  }
}

void PaintNode(Canvas& canvas, const Node& node, DrawList& list, Paint paint) {
  const RectTransform* rect = RectTransform::Of(node);
  const Parts parts = rect ? rect->parts : Parts{};
  Inherit(parts, paint);
  // Alpha is only multiplied on the way down, so nothing below a node at 0 could show again. A
  // determinant of 0 means a node squashed flat, as by a scale of 0.
  if (paint.tint.a <= 0 || node.transform().matrix().determinant() == 0) return;

  if (!parts.clip || parts.clip->shape() != ClipShape::Mask) PaintGraphic(parts.graphic, list, paint);
  if (!parts.clip) {
    PaintChildren(canvas, node, list, paint);
  } else if (parts.clip->shape() == ClipShape::Rectangle || !parts.graphic) {
    // A mask without a graphic has no outline to cut with, so it clips to the rectangle too.
    list.PushClip(node.transform().matrix(), rect->rect());
    PaintChildren(canvas, node, list, paint);
    list.PopClip();
  } else {
    list.BeginMask();
    // Drawn with a fresh Paint, so that fades from above do not alter the outline.
    Faults::Guard(parts.graphic, [&] { parts.graphic->Draw(list, {}); });
    list.EndMask();
    PaintChildren(canvas, node, list, paint);
    list.PopMask();
  }
}

}  // namespace

void PaintCanvas(Canvas& canvas, DrawList& list) {
  Paint paint;
  // The parent's walk left this canvas out, so it gathers what it inherits itself: two groups at
  // 0.5 above it give 0.25. Clips above are not applied.
  for (const Node* above = canvas.node().parent(); above; above = above->parent()) {
    if (const RectTransform* rect = RectTransform::Of(*above)) Inherit(rect->parts, paint);
  }
  PaintNode(canvas, canvas.node(), list, paint);
}

}  // namespace sv
