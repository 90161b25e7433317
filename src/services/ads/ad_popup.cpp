/*
 * Gives a popup a button that grants without an ad and then rests. SetupAdButton loads the saved
 * start and shows either the countdown, which Update advances, or the ready state through
 * FinishTimer. WatchAd counts the grant with AdCounterListener and calls OnAdComplete, which saves
 * a new start; the subclass supplies the placement and its own steps through the virtual methods.
 */
#include "services/ads/ad_popup.h"

#include "core/save/save_controller.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "gamedata/backend/time_helper.h"
#include "services/ads/ad_counter_listener.h"
#include "services/ads/ads_controller.h"
#include "ui/localization/localized_text.h"
#include "ui/localization/sv_localization.h"

namespace sv {

namespace {

template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  if (part) part->node().SetActive(shown);
}

}  // namespace

void AdPopup::SetChosenText(Label& label, std::string_view text) {
  // The identifier is changed before the text is set, so the chosen text is the last one written.
  if (LocalizedText* localized = label.node().GetComponent<LocalizedText>()) localized->SetIdentifier("");
  label.SetText(text);
}

void AdPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("enabledColor", enabledColor);
  fields("disabledColor", disabledColor);
  fields("adIcon", adIcon);
  fields("timerFillIcon", timerFillIcon);
  fields("timerText", timerText);
  fields("partialText", partialText);
  fields("fullText", fullText);
  fields("adButton", adButton);
  fields.Action("WatchAd", [this] { WatchAd(); });
}

// Valid only while _timerStartTime holds a start. With a start of 500 and a cooldown of 30, second
// 510 leaves 20 and second 530 leaves 0, which counts as over.
int AdPopup::remainingSeconds() const {
  const AdsController* ads = AdsController::instance();
  const int cooldown = ads ? ads->removedAdsCooldown() : 30;
  return cooldown + _timerStartTime - TimeHelper::GetSecondsEpoch();
}

void AdPopup::SetButtonState(bool enabled) {
  if (!adButton) return;
  if (Image* image = adButton->image()) image->SetColor(enabled ? enabledColor : disabledColor);
  adButton->SetInteractable(enabled);
}

void AdPopup::SetupAdButton() {
  // The key has the same prefix as in AdButton, so a button and a popup with the same timer
  // placement share one cooldown.
  _timerStartTime = SaveController::HasKey(timerKey()) ? SaveController::GetInt(timerKey(), -1) : -1;
  SetShown(adIcon, false);
  SetShown(timerText, true);
  SetShown(partialText, true);
  SetShown(fullText, false);
  if (_timerStartTime >= 0) {
    const int remaining = remainingSeconds();
    if (remaining <= 0) {
      _timerStartTime = -1;
      SaveController::DeleteKey(timerKey());
    } else {
      SetShown(timerFillIcon, true);
      if (timerText) timerText->SetText(fmt::format("{}", remaining));
      SetButtonState(false);
      // Going on to FinishTimer would enable the button and erase the running cooldown.
      return;
    }
  }
  FinishTimer();
}

void AdPopup::FinishTimer() {
  SetButtonState(true);
  SetShown(partialText, false);
  SetShown(fullText, true);
  SetShown(timerText, false);
  SetShown(timerFillIcon, false);
  if (timerText) timerText->SetText(SVLocalization::GetTranslation("FREE_LABEL"));
  _timerStartTime = -1;
  SaveController::DeleteKey(timerKey());
  // SetupAdButton also ends here when no cooldown is left, so an override must expect this call at
  // setup and not only after a countdown.
  OnFinishAdTimer();
}

void AdPopup::WatchAd() {
  // A saved start does not close this gate until SetupAdButton loads it; before that, isGranting
  // is what can hold back a second grant.
  if (_timerStartTime >= 0 || isGranting()) return;
  AdCounterListener::ProgressWithFreeAd();
  OnAdComplete(true);
}

void AdPopup::OnAdComplete(bool /*success*/) {
  AdsController::EventRewardAdComplete().Unsubscribe(this);
  StartTimer();
}

void AdPopup::StartTimer() {
  // This start goes to the cloud as well, while AdButton keeps its own in the local save only.
  SaveController::SetInt(timerKey(), TimeHelper::GetSecondsEpoch(), SaveLocation::LocalAndCloud);
}

void AdPopup::Update() {
  if (_timerStartTime <= 0) return;
  const int remaining = remainingSeconds();
  if (remaining <= 0) return FinishTimer();
  if (timerText) timerText->SetText(fmt::format("{}", remaining));
}

}  // namespace sv
