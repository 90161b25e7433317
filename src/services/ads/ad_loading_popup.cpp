/*
 * Asks for a rewarded ad from its update loop and reports the outcome once the popup has hidden.
 * Show resets the flags and notes the opening time; Update then either requests the ad and closes,
 * or switches to the failure panel, which stays until TapAction or Hide.
 */
#include "services/ads/ad_loading_popup.h"

#include "core/tunables/variables.h"
#include "engine/animation/tween.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "services/ads/ads_controller.h"

namespace sv {

SV_COMPONENT(AdLoadingPopup);

void AdLoadingPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("group", group);
  fields("maxLoadingTime", maxLoadingTime);
  fields("loadingBoulder", loadingBoulder);
  fields.Action("TapAction", [this] { TapAction(); });
  fields.Action("Hide", [this] { Hide(); });
}

// Without the variable the limit is 0, so the time check in Update fails at once and the failure
// panel comes up.
int AdLoadingPopup::maxLoadingSeconds() const { return maxLoadingTime ? maxLoadingTime->Value() : 0; }

void AdLoadingPopup::Show(std::string_view placement, std::function<void(bool)> onCloseSuccess) {
  _placement = placement;
  _onCloseSuccess = std::move(onCloseSuccess);
  node().SetActive(true);
  _isFailedPopupShown = false;
  if (loadingBoulder) loadingBoulder->SetActive(true);
  if (_popup) _popup->SetActive(false);
  _adIsShown = false;
  _isLoading = true;
  FadeInOverlay();
  if (group) {
    // A fade left from an earlier opening would keep writing the alpha that is reset here.
    Tweens::Kill(*group);
    group->SetAlpha(0);
    UiTweens::Fade(*group, 1, 0.3f).Unscaled();
  }
  _timePopupOpen = Time::time();
}

void AdLoadingPopup::Update() {
  if (!_isLoading || _isFailedPopupShown) return;
  if (Time::time() < _timePopupOpen + static_cast<float>(maxLoadingSeconds())) {
    _adIsShown = true;
    // The request raises its events inside this call, so their subscribers run before the popup
    // starts to close.
    AdsController::ShowRewardAd(_placement, false);
    _isLoading = false;
    ClosePopup();
  } else if (!_adIsShown) {
    _isFailedPopupShown = true;
    if (loadingBoulder) loadingBoulder->SetActive(false);
    if (_popup) {
      _popup->SetActive(true);
      ScalePopup();
    }
  } else {
    _isLoading = false;
    ClosePopup();
  }
}

void AdLoadingPopup::TapAction() {
  if (!_isFailedPopupShown) return;
  _isLoading = false;
  ClosePopup();
}

void AdLoadingPopup::Hide() {
  _isLoading = false;
  ClosePopup();
}

void AdLoadingPopup::OnHideAnimationComplete() {
  BasePopup::OnHideAnimationComplete();
  // The result depends on the failure panel alone: a close after it was shown reports false, any
  // other reports true, Hide included.
  if (_onCloseSuccess) _onCloseSuccess(!_isFailedPopupShown);
}

}  // namespace sv
