/*
 * Runs the rate-us popup from opening to the player's answer. The stars pass their pointer events
 * in, and the chosen count drives the star sprites and the send button. `Rate` and `Hide` set the
 * final count and then share `ClosePopup`, which starts the closing motion; the answer is given
 * only in `OnHideAnimationComplete`, when that motion has ended. `isClosing` guards the time in
 * between, so the count that was set is the one answered.
 */
#include "services/rateme/rate_us_popup.h"

#include "core/save/save_controller.h"
#include "engine/prelude.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/scarvale_analytics_tracker.h"
#include "services/rateme/rate_us_star.h"
#include "services/rateme/review_controller.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_motion.h"
#include "ui/screens/ui_controller.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(RateUsPopup);

namespace {

constexpr float POPUP_MUSIC_VOLUME = 0.4f;
constexpr float MUSIC_VOLUME = 0.7f;

// On the review controller, which outlives the popup's copy.
Routine ShowThanks() {
  co_await Frames(2);
  // Looked up after the wait, so that a controller gone in the meantime is noticed.
  const auto popups = PopupController::instance();
  if (!popups) co_return;
  popups->genericTextPopup()->Show(SVLocalization::GetTranslation("RATE_US_LABEL"),
                                   SVLocalization::GetTranslation("RATE_THANKS_LABEL"),
                                   [] { ReviewController::EventRateUsPopupClose().Raise(); });
}

}  // namespace

void RateUsPopup::Describe(Fields& fields) {
  RequestPopup::Describe(fields);
  fields("noStarSprite", noStarSprite);
  fields("starSprite", starSprite);
  fields("stars", stars);
  fields("sendButton", sendButton);
  fields("overlay", _overlay);
  fields("popup", _popup);
  fields("callToAction", _callToAction);
  fields.Action("Rate", [this] { Rate(); });
  fields.Action("Hide", [this] { Hide(); });
}

void RateUsPopup::Start() {
  // A star callback set before `Start` is dropped here.
  _onCloseStars = {};
  isSelectingStars = false;
  currentStar = {};
  // `ReviewController::numTimesReviewShown` reads this key back.
  SaveController::SetAddInt(ReviewController::SHOWN_RATEUS_POPUP_KEY, 1, 0, SaveLocation::LocalAndCloud);
  // The count is 0 unless something chose a star earlier, so the popup normally opens with empty
  // stars, the send button disabled and the call to action hidden.
  SetNumStars(_numStars);
  OpenPopup("rate_popup");
}

// The closing motion's callback holds a plain `this`, so the motion is stopped before the popup
// goes away.
void RateUsPopup::OnDestroy() { PopupMotion::Stop(_overlay, _popup); }

void RateUsPopup::OpenPopup(const std::string& name) {
  Log::Info("[RateUsPopup.Base] OpenPopup: {}", node().name());
  node().SetActive(true);
  analyticsScreenName = name;
  AnalyticsController::tracker().ScreenScreenShown(name);
  if (const auto popups = PopupController::instance()) popups->PushPopup(name);
  PopupMotion::Open(_overlay, _overlayAlpha, _popup);
  SoundManager::SetMusicVolume(POPUP_MUSIC_VOLUME);
}

void RateUsPopup::Rate() {
  // Both buttons check this before they touch `_numStars`. Otherwise pressing close while the
  // popup shrinks after a send would turn the 5 into 0, and the answer would become "later".
  if (isClosing) return;
  // Logged before the count is overwritten, so the log keeps what the player chose.
  Log::Info("[RateUsPopup] Rate: {}", _numStars);
  _numStars = 5;
  ClosePopup();
}

void RateUsPopup::Hide() {
  if (isClosing) return;
  _numStars = 0;
  Log::Info("[RateUsPopup] Hide: {}", _numStars);
  ClosePopup();
}

void RateUsPopup::ClosePopup() {
  // A second press while it shrinks would answer and pop the stack twice.
  if (std::exchange(isClosing, true)) return;
  Log::Info("[RateUsPopup.Base] ClosePopup: {}", node().name());
  // Input stays blocked while the popup shrinks; `OnHideAnimationComplete` lifts the block.
  if (const auto ui = UIController::instance()) ui->BlockInput(false, "");
  if (const auto popups = PopupController::instance()) popups->PopPopupStack();
  SoundManager::SetMusicVolume(MUSIC_VOLUME);
  PopupMotion::Close(
      _overlay, _popup, [this] { OnHideAnimationComplete(); }, this);
}

void RateUsPopup::OnHideAnimationComplete() {
  if (const auto ui = UIController::instance(); ui && _disableBlockerOnHide()) ui->UnblockInput();
  node().SetActive(false);
  // Called through a copy, so the callback may replace `_onClose` while it runs.
  if (const auto onClose = _onClose) onClose();
  // `Hide` leaves 0 and takes the first branch; `Rate` leaves 5 and takes the last.
  if (_numStars <= 0) {
    CloseWithRemindMeLaterResponse();
  } else if (_numStars <= 3) {
    CloseWithNegativeResponse();
  } else {
    CloseWithPositiveResponse();
  }
  // With no stars the close event is raised at once. After a send it is left to the callback of
  // the thanks popup, so listeners hear of it after the thanks.
  if (_numStars <= 0) {
    ReviewController::EventRateUsPopupClose().Raise();
  } else {
    SaveController::SetInt(ReviewController::REVIEW_APP_KEY, 1, SaveLocation::LocalAndCloud);
    if (ReviewController* controller = ReviewController::instance()) {
      controller->StartRoutine(ShowThanks());
    } else {
      Log::Warning("[RateUsPopup] No review controller to thank the player from");
    }
  }
  if (const auto onCloseStars = _onCloseStars) onCloseStars(_numStars);
}

void RateUsPopup::Select(RateUsStar& star) {
  isSelectingStars = true;
  currentStar = &star;
  _numStars = star.numStars;
  SetNumStars(_numStars);
}

void RateUsPopup::PointerDownStar(RateUsStar& star) {
  if (isClosing) return;
  Log::Info("[RateUsPopup] PointerDown: {}", star.numStars);
  Select(star);
}

void RateUsPopup::PointerEnterStar(RateUsStar& star) {
  // Hovering changes nothing until a star has been pressed; from then on, entering a star selects
  // it.
  if (!isSelectingStars || isClosing) return;
  Log::Info("[RateUsPopup] EnterStar");
  Select(star);
}

void RateUsPopup::PointerExitStar(RateUsStar& star) {
  // When the pointer moves to a neighbour, the new star's enter may come before the old star's
  // exit. Only the current star may clear the reference, or the late exit would drop the new
  // choice. The count is kept either way.
  if (currentStar.get() != &star) return;
  Log::Info("[RateUsPopup] ExitStar");
  currentStar = {};
}

void RateUsPopup::PointerUpStar(RateUsStar&) {
  // A release after the pointer has left the star finds no current star and keeps the last
  // selected count.
  if (!isSelectingStars || !currentStar || isClosing) return;
  Log::Info("[RateUsPopup] PointerUp");
  _numStars = currentStar->numStars;
}

void RateUsPopup::SetNumStars(int count) {
  for (size_t i = 0; i < stars.size(); ++i) {
    // Stars fill by their place in the list: a count of 3 fills indexes 0, 1 and 2.
    if (stars[i]) stars[i]->SetSprite(static_cast<int>(i) < count ? starSprite : noStarSprite);
  }
  if (sendButton) sendButton->SetInteractable(count > 0);
  if (_callToAction) _callToAction->SetActive(count > 0);
}

}  // namespace sv
