/*
 * Runs the popups that ask the player to update, from opening animation to the completed task that
 * marks them closed. ClosePopup starts the closing motion, whose end calls OnHideAnimationComplete
 * to unblock input, hide the node, run the callback and complete the task. The forced and optional
 * popups open themselves in Start and add their own callbacks and actions. ContinueToGame skips
 * that path and completes the task directly.
 */
#include "services/versioncheck/notify_update_popup.h"

#include "engine/device/app_store.h"
#include "engine/device/application.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/scarvale_analytics_tracker.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_motion.h"
#include "ui/screens/ui_controller.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(NotifyUpdatePopup);
SV_COMPONENT(NotifyBasePopup);
SV_COMPONENT(NotifyForceUpdatePopup);
SV_COMPONENT(NotifyOptionalUpdatePopup);

void NotifyUpdatePopup::Describe(Fields& fields) {
  fields.Action("Close", [this] { Close(); });
  fields.Action("OpenStore", [this] { OpenStore(); });
}

// Going to the store does not complete the task, so the popup is still open when the player comes
// back.
void NotifyUpdatePopup::OpenStore() { AppStore::OpenAppDetails(Application::identifier()); }

void NotifyBasePopup::Describe(Fields& fields) {
  NotifyUpdatePopup::Describe(fields);
  fields("overlay", _overlay);
  fields("popup", _popup);
  fields("overlayAlpha", _overlayAlpha);
  fields.Action("ClosePopup", [this] { ClosePopup(); });
}

// The closing motion's callback uses this component, so the motions are stopped before it goes.
void NotifyBasePopup::OnDestroy() { PopupMotion::Stop(_overlay, _popup); }

void NotifyBasePopup::OpenPopup(const std::string& name) {
  node().SetActive(true);
  isClosing = false;
  analyticsScreenName = name;
  // ClosePopup tests the same stored name, so a popup opened without one is neither pushed on the
  // stack nor popped from it.
  if (!name.empty()) {
    AnalyticsController::tracker().ScreenScreenShown(name);
    if (const auto popups = PopupController::instance()) popups->PushPopup(name);
  }
  PopupMotion::Open(_overlay, _overlayAlpha, _popup);
  SoundManager::SetMusicVolume(POPUP_MUSIC_VOLUME);
}

void NotifyBasePopup::ClosePopup() {
  // A second press while it shrinks would pop the stack twice.
  if (std::exchange(isClosing, true) || isClosed()) return;
  Log::Info("[BasePopup] ClosePopup: {}", node().name());
  // Input stays blocked while the panel shrinks; OnHideAnimationComplete lifts the block unless
  // disableBlockerOnHide says otherwise.
  if (const auto ui = UIController::instance()) ui->BlockInput(false, "");
  if (!analyticsScreenName.empty()) {
    if (const auto popups = PopupController::instance()) popups->PopPopupStack();
  }
  SoundManager::SetMusicVolume(MUSIC_VOLUME);
  PopupMotion::Close(
      _overlay, _popup, [this] { OnHideAnimationComplete(); }, this);
}

void NotifyBasePopup::ScalePopupFromTransform(const RectTransform& origin) {
  if (!_popup) return;
  // Earlier tweens on the panel are ended first, or they would go on changing the scale and
  // position set here. The panel then grows from nothing at the origin's place while it moves to
  // its anchored centre, both over 0.3 seconds.
  Tweens::Kill(*_popup);
  _popup->transform().SetLocalScale(0);
  _popup->transform().SetPosition(origin.transform().position());
  Tweens::Scale(*_popup, 1, ANIM_DURATION).Unscaled();
  UiTweens::AnchoredMove(*_popup, Vec2(0), ANIM_DURATION).Unscaled();
}

void NotifyBasePopup::OnHideAnimationComplete() {
  if (const auto ui = UIController::instance(); ui && disableBlockerOnHide()) ui->UnblockInput();
  node().SetActive(false);
  // Calls a copy, so the callback may replace the stored one while it runs. The task is completed
  // last, after the node is hidden and the callback has returned.
  if (const auto onClose = _onClose) onClose();
  Close();
}

void NotifyForceUpdatePopup::Describe(Fields& fields) {
  NotifyBasePopup::Describe(fields);
  fields.Action("Hide", [this] { Hide(); });
}

void NotifyForceUpdatePopup::Start() {
  _onClose = {};
  // The empty name keeps this popup out of the screen reports and off the popup stack.
  OpenPopup("");
}

void NotifyForceUpdatePopup::Show(std::function<void()> onClose) {
  _onClose = std::move(onClose);
  OpenPopup("");
}

void NotifyOptionalUpdatePopup::Describe(Fields& fields) {
  NotifyBasePopup::Describe(fields);
  fields.Action("ContinueToGame", [this] { ContinueToGame(); });
}

void NotifyOptionalUpdatePopup::Start() { Show(nullptr); }

void NotifyOptionalUpdatePopup::Show(std::function<void(bool)> onCloseChoice) {
  _onCloseChoice = std::move(onCloseChoice);
  OpenPopup("");
}

// Does not go through OnHideAnimationComplete, so neither close callback is called; code that
// waits on the task still learns of the closing.
void NotifyOptionalUpdatePopup::ContinueToGame() {
  // No closing animation brings the music back up, so it is done here.
  if (!isClosed()) SoundManager::SetMusicVolume(MUSIC_VOLUME);
  Close();
}

void NotifyOptionalUpdatePopup::OnHideAnimationComplete() {
  // The base completes the task first, so isClosed already holds when the choice callback runs.
  NotifyBasePopup::OnHideAnimationComplete();
  if (const auto onCloseChoice = _onCloseChoice) onCloseChoice(_didAgree);
}

}  // namespace sv
