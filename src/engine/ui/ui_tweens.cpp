/*
 * Builds tweens from a getter, a setter and an end value, handed to `Tweens::To` with the object
 * that is the tween's target. The lambdas hold references, not copies, so they read and write the
 * live object, which has to exist whenever they are called.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace sv {

namespace {

template <class Faded>
Tweener FadeAlpha(Faded& faded, float alpha, float seconds) {
  return Tweens::To(
      faded, [&faded] { return faded.alpha(); }, [&faded](float value) { faded.SetAlpha(value); }, alpha, seconds);
}

// Each step reads the position again and replaces one axis, so what another tween or a direct
// write does to the other axis is kept.
Tweener MoveAlong(Node& node, int axis, float end, float seconds) {
  const auto set = [&node, axis](float value) {
    Vec2 position = node.transform().anchoredPosition();
    position[axis] = value;
    node.transform().SetAnchoredPosition(position);
  };
  return Tweens::To(
      node, [&node, axis] { return node.transform().anchoredPosition()[axis]; }, set, end, seconds);
}

}  // namespace

Tweener UiTweens::Fade(Graphic& graphic, float alpha, float seconds) { return FadeAlpha(graphic, alpha, seconds); }

Tweener UiTweens::Fade(CanvasGroup& group, float alpha, float seconds) { return FadeAlpha(group, alpha, seconds); }

Tweener UiTweens::Tint(Graphic& graphic, const Color& color, float seconds) {
  return Tweens::To(
      graphic, [&graphic] { return graphic.color(); }, [&graphic](Color value) { graphic.SetColor(value); }, color,
      seconds);
}

Tweener UiTweens::AnchoredMove(Node& node, Vec2 position, float seconds) {
  return Tweens::To(
      node, [&node] { return node.transform().anchoredPosition(); },
      [&node](Vec2 value) { node.transform().SetAnchoredPosition(value); }, position, seconds);
}

Tweener UiTweens::AnchoredMoveX(Node& node, float x, float seconds) { return MoveAlong(node, 0, x, seconds); }

// Works on the authored size: along an axis stretched over 400 pixels, an end of -40 leads to a
// width of 360.
Tweener UiTweens::SizeDelta(RectTransform& rect, Vec2 size, float seconds) {
  return Tweens::To(
      rect.node(), [&rect] { return rect.sizeDelta(); }, [&rect](Vec2 value) { rect.SetSizeDelta(value); }, size,
      seconds);
}

}  // namespace sv
