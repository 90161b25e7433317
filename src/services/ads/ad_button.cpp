/*
 * Runs a button that pays out and then rests, with the second the cooldown began as the one value
 * it stores. SetupButton loads that second from the save into _timerStartTime and picks the
 * resting or the ready look; Update then counts down and hands over to FinishTimer. A click passes
 * through OnAdWatch, which writes a new start to the save for the next SetupButton to read.
 */
#include "services/ads/ad_button.h"

#include "core/save/save_controller.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "gamedata/backend/time_helper.h"
#include "services/ads/ads_controller.h"
#include "ui/localization/sv_localization.h"

namespace sv {

SV_COMPONENT(AdButton);

namespace {

template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  if (part) part->node().SetActive(shown);
}

void SetTranslation(const Ref<Label>& label, const std::string& identifier) {
  if (label && !identifier.empty()) label->SetText(SVLocalization::GetTranslation(identifier));
}

}  // namespace

void AdButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("withIconLocId", withIconLocId);
  fields("withoutIconLocId", withoutIconLocId);
  fields("partialText", partialText);
  fields("fullText", fullText);
  fields("adIcon", adIcon);
  fields("timerFillIcon", timerFillIcon);
  fields("timerText", timerText);
  fields("adPlacement", adPlacement);
  fields("adTimerPlacement", adTimerPlacement);
}

// Cooldown plus start minus now: a start of 1000 with a cooldown of 30 leaves 18 at second 1012,
// and zero or less once it is over. The result means something only while _timerStartTime holds a
// start, not -1. Without a controller the cooldown is 30, the controller's own default.
int AdButton::remainingSeconds() const {
  const AdsController* ads = AdsController::instance();
  return (ads ? ads->removedAdsCooldown() : 30) + _timerStartTime - TimeHelper::GetSecondsEpoch();
}

void AdButton::SetupButton() {
  _timerStartTime = SaveController::HasKey(timerKey()) ? SaveController::GetInt(timerKey(), -1) : -1;
  if (_timerStartTime >= 0) {
    const int remaining = remainingSeconds();
    if (remaining < 1) {
      _timerStartTime = -1;
      SaveController::DeleteKey(timerKey());
    } else {
      SetShown(adIcon, false);
      SetShown(timerFillIcon, true);
      SetShown(timerText, true);
      if (timerText) timerText->SetText(fmt::format("{}", remaining));
      SetShown(fullText, false);
      SetShown(partialText, true);
      SetTranslation(partialText, withIconLocId);
      button().SetInteractable(false);
      // Falling through to FinishTimer would delete the key of a cooldown that is still running.
      return;
    }
  }
  FinishTimer();
}

void AdButton::FinishTimer() {
  button().SetInteractable(true);
  // With a fullText, the ready look swaps the two labels and hides the timer. Without one,
  // partialText stays and timerText carries the free label in place of the seconds.
  if (fullText) {
    SetShown(partialText, false);
    SetShown(fullText, true);
    SetTranslation(fullText, withoutIconLocId);
    SetShown(adIcon, false);
    SetShown(timerFillIcon, false);
    SetShown(timerText, false);
  } else {
    SetShown(partialText, true);
    SetTranslation(partialText, withIconLocId);
    SetShown(adIcon, false);
    SetShown(timerFillIcon, false);
    SetShown(timerText, true);
    if (timerText) timerText->SetText(SVLocalization::GetTranslation("FREE_LABEL"));
  }
  _timerStartTime = -1;
  SaveController::DeleteKey(timerKey());
}

void AdButton::OnClick() {
  BaseButton::OnClick();
  if (_timerStartTime < 0) OnAdWatch(true);
}

void AdButton::WatchAd() {
  if (_timerStartTime < 0) OnAdWatch(true);
}

void AdButton::OnAdWatch(bool success) {
  AdsController::EventRewardAdComplete().Unsubscribe(this);
  // The start is saved before the hooks run, so an OnAdComplete override or a toCallOnAction that
  // calls SetupButton finds the new cooldown. A failed ad starts none, yet both hooks still hear
  // of it.
  if (success) StartTimer();
  OnAdComplete(success);
  if (toCallOnAction) toCallOnAction(success);
}

void AdButton::StartTimer() {
  SaveController::SetInt(timerKey(), TimeHelper::GetSecondsEpoch(), SaveLocation::LocalOnly);
}

void AdButton::Update() {
  if (_timerStartTime <= 0) return;
  const int remaining = remainingSeconds();
  if (remaining <= 0) return FinishTimer();
  if (timerText) timerText->SetText(fmt::format("{}", remaining));
}

}  // namespace sv
