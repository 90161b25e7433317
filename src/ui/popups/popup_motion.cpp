/*
 * Plays the opening and closing motions on an overlay and a panel that the caller owns, either of
 * which may be absent.
 */
#include "ui/popups/popup_motion.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace sv {

void PopupMotion::Open(const Ref<Image>& overlay, float& overlayAlpha, const Ref<Node>& panel) {
  if (overlay) {
    // The caller keeps this value between openings and starts it below zero; the authored alpha is
    // read once, before the overlay is first made transparent.
    if (overlayAlpha < 0) overlayAlpha = overlay->alpha();
    Tweens::Kill(*overlay);
    overlay->SetAlpha(0);
    UiTweens::Fade(*overlay, overlayAlpha, SECONDS).Unscaled();
  }
  if (panel) {
    panel->transform().SetLocalScale(0);
    Tweens::Kill(*panel);
    Tweens::Scale(*panel, 1, SECONDS).Unscaled();
  }
}

void PopupMotion::Close(const Ref<Image>& overlay, const Ref<Node>& panel, std::function<void()> onClosed,
                        const Object* owner) {
  if (overlay) {
    Tweens::Kill(*overlay);
    UiTweens::Fade(*overlay, 0, SECONDS).Unscaled();
  }
  // Without a panel there is no tween to wait for, so the callback runs at once, while the overlay
  // may still be fading.
  if (!panel) return onClosed();
  Tweens::Complete(*panel);
  Tweens::Scale(*panel, 0, SECONDS).Unscaled().OnComplete(std::move(onClosed), owner);
}

void PopupMotion::Stop(const Ref<Image>& overlay, const Ref<Node>& panel) {
  if (overlay) Tweens::Kill(*overlay);
  if (panel) Tweens::Kill(*panel);
}

}  // namespace sv
