#pragma once

#include "engine/animation/tween.h"

namespace sv {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Tweens of what is on a canvas. The target of a move or resize is the node; that of the others is the component.
class UiTweens {
 public:
  static Tweener Fade(Graphic& graphic, float alpha, float seconds);
  static Tweener Fade(CanvasGroup& group, float alpha, float seconds);
  static Tweener Tint(Graphic& graphic, const Color& color, float seconds);

  static Tweener AnchoredMove(Node& node, Vec2 position, float seconds);
  static Tweener AnchoredMoveX(Node& node, float x, float seconds);
  static Tweener SizeDelta(RectTransform& rect, Vec2 size, float seconds);
};

}  // namespace sv
