#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace sv {

class CanvasGroup;
class RectTransform;

/// Routines that move one number at an even pace, on scaled time, beginning in the frame they are started.
class UIAnimatorHelper {
 public:
  /// The last value set is exactly `target`; without a duration it is set at once.
  static Routine Tween(std::function<void(float)> set, std::function<float()> get, float target, float duration);
  static Routine FadeCanvas(Ref<CanvasGroup> group, float target, float duration);
  static Routine ResizeWidth(Ref<RectTransform> rect, float target, float duration);
  static Routine MoveAnchoredX(Ref<RectTransform> rect, float target, float duration);
};

}  // namespace sv
