/*
 * Moves a value from where it stands to a target over several frames. Tween does the work, reading
 * the getter once and calling the setter at each step; the other routines only bind it to an
 * alpha, a width or an x position.
 */
#include "ui/animators/ui_animator_helper.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"

namespace sv {

Routine UIAnimatorHelper::Tween(std::function<void(float)> set, std::function<float()> get, float target,
                                float duration) {
  const float start = get();
  for (float progress = 0; progress < 1;) {
    // With a duration of 0.5 and frames of 0.2 seconds, progress runs 0.4, 0.8, 1. The test also
    // avoids a division by zero.
    progress = duration > 0 ? Clamp01(progress + Time::deltaTime() / duration) : 1;
    set(progress < 1 ? Lerp(start, target, progress) : target);
    co_await NextFrame();
  }
}

Routine UIAnimatorHelper::FadeCanvas(Ref<CanvasGroup> group, float target, float duration) {
  return Tween([group](float alpha) { group->SetAlpha(alpha); }, [group] { return group->alpha(); }, target, duration);
}

Routine UIAnimatorHelper::ResizeWidth(Ref<RectTransform> rect, float target, float duration) {
  return Tween([rect](float width) { rect->SetWidth(width); }, [rect] { return rect->width(); }, target, duration);
}

Routine UIAnimatorHelper::MoveAnchoredX(Ref<RectTransform> rect, float target, float duration) {
  return Tween(
      [rect](float x) {
        // Reads y afresh at each step, so vertical movement from elsewhere is kept.
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
      },
      [rect] { return rect->anchoredPosition().x; }, target, duration);
}

}  // namespace sv
