/*
 * Takes a popup from opening to deactivation. `OpenPopup` activates the node and starts the tweens
 * of overlay and body; `ClosePopup` runs them back, and the end of the body's tween calls
 * `OnHideAnimationComplete`, which deactivates the node. While `isCloseUnderWay` is set the popup
 * no longer counts as open, and `CancelClose` can still undo the close.
 */
#include "ui/popups/base_popup.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "services/analytics/analytics_controller.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(BasePopup);

void BasePopup::Describe(Fields& fields) {
  fields("overlay", _overlay);
  fields("popup", _popup);
  fields.Action("Close", [this] { Dismiss(); });
}

void BasePopup::OnDestroy() {
  if (_overlay) Tweens::Kill(*_overlay);
  if (_popup) Tweens::Kill(*_popup);
}

bool BasePopup::isOpen() const { return node().activeSelf() && !isCloseUnderWay; }

void BasePopup::OpenPopup(std::optional<std::string> name) {
  CancelClose();
  node().SetActive(true);
  analyticsScreenName = name;
  if (name) {
    AnalyticsController::tracker().ScreenScreenShown(*name);
    const auto popups = PopupController::instance();
    // `std::exchange` stands last, so the flag is set only when the id really goes on the stack. A
    // second `OpenPopup` while open reports the screen again but pushes nothing.
    if (pushOntoPopupStack() && popups && !std::exchange(hasPushedName, true)) popups->PushPopup(*name);
  }
  if (fadeInOnOpen()) FadeInOverlay();
  if (scaleOnOpen()) ScalePopup();
  if (setPopupVolumeOnOpen()) SoundManager::SetMusicVolume(POPUP_MUSIC_VOLUME);
}

void BasePopup::CancelClose() {
  // `OnDisable` clears the flag without stopping the tween, so the tween is checked as well.
  if (!std::exchange(isCloseUnderWay, false) && !closeTween.isActive()) return;
  if (closeTween.isActive()) {
    closeTween.Kill();
    _popup->transform().SetLocalScale(1);
  }
  if (_overlay && fadeOutOnClose()) {
    Tweens::Kill(*_overlay);
    _overlay->SetAlpha(_overlayAlpha);
  }
  if (const auto ui = UIController::instance()) ui->UnblockInput();
}

void BasePopup::FadeInOverlay() {
  CancelClose();
  if (!_overlay) return;
  // Read only while still negative: with an authored alpha of 0.7, a reading after the fade-out
  // would give 0, and the overlay would stay invisible from then on.
  if (_overlayAlpha < 0) _overlayAlpha = _overlay->alpha();
  Tweens::Kill(*_overlay);
  _overlay->SetAlpha(0);
  UiTweens::Fade(*_overlay, _overlayAlpha, ANIM_DURATION).Unscaled();
}

void BasePopup::ScalePopup() {
  CancelClose();
  if (!_popup) return;
  _popup->transform().SetLocalScale(0);
  Tweens::Kill(*_popup);
  Tweens::Scale(*_popup, 1, ANIM_DURATION).Unscaled();
}

void BasePopup::ScalePopupFromTransform(const RectTransform& origin) {
  // Comes first, because it kills the body's tweens and would take the move with them.
  ScalePopup();
  if (!_popup) return;
  _popup->transform().SetPosition(origin.transform().position());
  UiTweens::AnchoredMove(*_popup, Vec2(0), ANIM_DURATION).Unscaled();
}

void BasePopup::ClosePopup() {
  if (!isOpen()) return;
  isCloseUnderWay = true;
  hasPushedName = false;
  Log::Info("[BasePopup] ClosePopup: {}", node().name());
  if (const auto ui = UIController::instance()) ui->BlockInput(false, "");

  if (fadeOutOnClose() && _overlay) {
    if (_overlayAlpha < 0) _overlayAlpha = _overlay->alpha();
    Tweens::Kill(*_overlay);
    UiTweens::Fade(*_overlay, 0, ANIM_DURATION).Unscaled();
  }
  if (scaleOnClose() && _popup) {
    // Brings a growth still running to its end, so that the shrinking starts at full size.
    Tweens::Complete(*_popup);
    closeTween =
        Tweens::Scale(*_popup, 0, ANIM_DURATION).Unscaled().OnComplete([this] { OnHideAnimationComplete(); }, this);
  }
  if (const auto popups = PopupController::instance(); popups && pushOntoPopupStack()) popups->PopPopupStack();
  if (setPopupVolumeOnOpen()) SoundManager::SetMusicVolume(SoundManager::MUSIC_VOLUME);
  // A listener of the stack may have opened it again.
  if (scaleOnClose() && !_popup && isCloseUnderWay) OnHideAnimationComplete();
}

void BasePopup::OnHideAnimationComplete() {
  isCloseUnderWay = false;
  closeTween = {};
  if (const auto ui = UIController::instance(); ui && _disableBlockerOnHide()) ui->UnblockInput();
  // Has to precede the callback, or a popup reopened by it would be switched off again.
  node().SetActive(false);
  // A copy, as the callback may show this popup again with another.
  if (const auto onClose = _onClose) onClose();
}

}  // namespace sv
