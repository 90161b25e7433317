/*
 * Runs a popup that grants a bonus for a watched ad or for free. Show sets the texts, buttons and
 * callbacks and opens it. Both ways of taking the bonus end in OnAdComplete, which starts the
 * effects and a delayed close. When the hide animation is over, the opener is told the result.
 */
#include "services/ads/ad_bonus_popup.h"

#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(AdBonusPopup);

void AdBonusPopup::Describe(Fields& fields) {
  AdPopup::Describe(fields);
  fields("inputBlocker", inputBlocker);
  fields("particles", particles);
  fields("titleText", titleText);
  fields("text", text);
  fields("freeText", freeText);
  fields("freePrefix", freePrefix);
  fields("closeButton", closeButton);
  fields("freeButton", freeButton);
  fields.Action("FreeButton", [this] { FreeButton(); });
  fields.Action("Hide", [this] { Hide(); });
}

// Clears what an earlier showing left, since the popup can be shown again. The texts and buttons
// are optional, so each is tested before use.
void AdBonusPopup::Show(const std::string* title, std::string_view bonusString, std::string_view adPlacement,
                        std::string_view screenPlacement, bool isFree, std::function<void(bool)> onCloseWithAd,
                        std::function<void()> onClose) {
  if (title && titleText) SetChosenText(*titleText, *title);
  if (text) text->SetText(bonusString);
  if (freeText) freeText->SetText(freePrefix + std::string(bonusString));
  if (inputBlocker) inputBlocker->node().SetActive(false);
  _didWatchAd = false;
  _isGranted = false;
  _adPlacement = adPlacement;
  _onClose = std::move(onClose);
  _onCloseWithAd = std::move(onCloseWithAd);

  // Sparks start at whichever button is offered; without one they stay at the origin.
  Vec2 anchor{0, 0};
  if (isFree) {
    if (closeButton) closeButton->SetActive(false);
    if (adButton) adButton->node().SetActive(false);
    if (freeButton) {
      freeButton->SetActive(true);
      anchor = freeButton->transform().position();
    }
  } else {
    if (closeButton) closeButton->SetActive(true);
    if (adButton) {
      adButton->node().SetActive(true);
      anchor = adButton->transform().position();
    }
    if (freeButton) freeButton->SetActive(false);
    SetupAdButton();
  }
  if (particles) {
    // Sparks of an earlier grant are not carried into this showing.
    particles->Clear();
    particles->transform().SetPosition(anchor);
  }
  OpenPopup(std::string(screenPlacement));
}

void AdBonusPopup::OnAdComplete(bool success) {
  // The blocker stops a second tap; this stops two in one frame.
  if (_isGranted) return;
  // Set before the base class runs, so isGranting() already gives the new result there.
  _isGranted = success;
  AdPopup::OnAdComplete(success);
  _didWatchAd = success;
  DelayThenHide(1);
}

// The blocker stays up until the next Show takes it down.
void AdBonusPopup::DelayThenHide(float delay) {
  if (inputBlocker) inputBlocker->node().SetActive(true);
  if (particles) particles->Play();
  SoundManager::PlaySound("getcoins_2", false);
  StartRoutine(HideLater(delay));
}

Routine AdBonusPopup::HideLater(float delay) {
  co_await RealSeconds(delay);
  ClosePopup();
}

// A free bonus reports true as well, since FreeButton goes through OnAdComplete; closing without
// taking it reports false.
void AdBonusPopup::OnHideAnimationComplete() {
  AdPopup::OnHideAnimationComplete();
  if (_onCloseWithAd) _onCloseWithAd(_didWatchAd);
}

}  // namespace sv
