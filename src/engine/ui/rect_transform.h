#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/anchor.h"

namespace sv {

class Canvas;
class CanvasGroup;
class Clip;
class Control;
class Graphic;

/// A node's rectangle, in design pixels with y up, held to its parent's rectangle by an anchor:
///
///     RectTransform: {anchor: TopRight, margin: 20, size: [180, 40]}
///     position: [0, -50]
///
/// The node's origin is the pivot, and its authored `position` is the way from the anchor to the pivot. Every reading
/// is right at once after any write, to this or to the node's `Transform`, also while inactive or in a template.
class RectTransform final : public Component, public Anchoring {
 public:
  /// Null when the node has none.
  static RectTransform* Of(const Node& node) { return static_cast<RectTransform*>(node.transform().anchoring()); }
  /// A node that has none gets one that fills its parent.
  static RectTransform& Ensure(Node& node);

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { transform().Invalidate(); }

  /// In the node's own space.
  const Rect& rect() const;
  Vec2 size() const { return rect().size(); }
  float width() const { return rect().width(); }
  float height() const { return rect().height(); }
  /// These give the actual size, however the node is anchored.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSizeAlong(0, width); }
  void SetHeight(float height) { SetSizeAlong(1, height); }
  void SetSizeAlong(int axis, float size);

  /// The authored `size`: the actual one, except that along a stretched axis it is added to the anchor's span.
  Vec2 sizeDelta() const { return _size; }
  void SetSizeDelta(Vec2 size) { Change(_size, size); }

  Vec2 anchoredPosition() const { return transform().anchoredPosition(); }
  void SetAnchoredPosition(Vec2 position) { transform().SetAnchoredPosition(position); }

  const Anchor& anchor() const { return _anchor; }
  /// The pivot stays as it is.
  void SetAnchor(const Anchor& anchor);
  /// In shares of the size from the bottom left. Unless given, it matches the anchor: TopRight turns about that corner.
  Vec2 pivot() const { return _pivot.value_or(_anchor.center()); }
  void SetPivot(Vec2 pivot) { Change(_pivot, std::optional(pivot)); }
  /// Taken off the parent's rectangle before the anchor is found in it.
  const Insets& margin() const { return _margin; }
  void SetMargin(const Insets& margin) { Change(_margin, margin); }

  Vec2 worldCenter() const { return transform().ToWorld(rect().center()); }
  Rect worldBounds() const { return transform().matrix().Bounds(rect()); }
  /// In pixels from the bottom left of the screen. Outside a canvas, the same as `worldBounds`.
  Rect screenBounds() const;
  /// Where a screen pixel lies in the node's own space.
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const { return rect().Contains(ScreenToLocal(screenPoint)); }

  /// The node's enabled parts, which enter themselves here so that drawing and the hit test never search for them.
  struct Parts {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Clip* clip = nullptr;
    Control* control = nullptr;
    Graphic* graphic = nullptr;
  };
  Parts parts;

 private:
  Vec2 ResolveAnchor() const override;
  Affine localToScreen() const;

  template <class T>
  void Change(T& value, const T& next) {
    if (value == next) return;
    value = next;
    transform().Invalidate();
  }

  Anchor _anchor;
  std::optional<Vec2> _pivot;
  Vec2 _size{0};
  Insets _margin;
  mutable Vec2 anchorSpan{0};
  mutable Rect resolved;
};

}  // namespace sv
