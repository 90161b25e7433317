/*
 * Sells energy through two offers, an ad and a gem price, and reports the result after closing.
 * `Show` fills in both offers according to whether the active pool is full. `BuyWithGems` and
 * `OnAdComplete` each grant energy to the active pool, set `_didBuyEnergy` and hand over to
 * `DelayThenHide`. That flag blocks a second grant in the same showing and is what the opener's
 * callback receives at the end.
 */
#include "economy/energy/buy_energy_popup.h"

#include "core/tunables/variables.h"
#include "economy/coins_controller.h"
#include "economy/energy/energy_controller.h"
#include "economy/energy/energy_tracker.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "services/analytics/analytics_controller.h"
#include "ui/localization/localized_text.h"
#include "ui/localization/sv_localization.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(BuyEnergyPopup);

namespace {

// A tunable that is not set counts as 0.
int ValueOr(const std::shared_ptr<IntVariable>& variable) { return variable ? variable->Value() : 0; }

template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  if (part) part->node().SetActive(shown);
}

}  // namespace

void BuyEnergyPopup::Describe(Fields& fields) {
  AdPopup::Describe(fields);
  fields("inputBlocker", inputBlocker);
  fields("titleText", titleText);
  fields("adContainer", adContainer);
  fields("energyForAd", _energyForAd);
  fields("adEnergyText", adEnergyText);
  fields("gemContainer", gemContainer);
  fields("energyForGems", _energyForGems);
  fields("gemEnergyText", gemEnergyText);
  fields("gemCost", _gemCost);
  fields("gemCostText", gemCostText);
  fields("gemButton", gemButton);
  fields.Action("BuyWithGems", [this] { BuyWithGems(); });
  fields.Action("Hide", [this] { Hide(); });
}

// Swaps the full-pool label to another identifier, or back to its own text when given none. The
// first call records the original text and identifier, so nothing else may change the label before
// it.
void BuyEnergyPopup::SetFullText(std::optional<std::string_view> identifier) {
  if (!fullText) return;
  LocalizedText* localized = fullText->node().GetComponent<LocalizedText>();
  if (!_fullTextWithRoom) {
    _fullTextWithRoom = fullText->text();
    if (localized) _fullTextIdentifier = localized->identifier();
  }
  // A translated label keeps whatever its identifier says, so the identifier is what changes.
  if (localized && _fullTextIdentifier && !_fullTextIdentifier->empty()) {
    return localized->SetIdentifier(identifier ? *identifier : *_fullTextIdentifier);
  }
  // A label without an identifier of its own gets plain text: the translation, or the text
  // recorded at first.
  fullText->SetText(identifier ? SVLocalization::GetTranslation(*identifier) : *_fullTextWithRoom);
}

int BuyEnergyPopup::gemCost() const { return ValueOr(_gemCost); }
int BuyEnergyPopup::energyForGems() const { return ValueOr(_energyForGems); }
int BuyEnergyPopup::energyForAd() const { return ValueOr(_energyForAd); }

void BuyEnergyPopup::Show(std::string_view title, bool showAd, bool showGem, std::function<void(bool)> onCloseBuy) {
  // `DelayThenHide` of an earlier showing left the blocker on, and it would swallow every press
  // here.
  if (inputBlocker) inputBlocker->node().SetActive(false);
  if (adContainer) adContainer->SetActive(showAd);
  if (gemContainer) gemContainer->SetActive(showGem);
  _didBuyEnergy = false;
  _onCloseBuy = std::move(onCloseBuy);
  if (adEnergyText) adEnergyText->SetText(fmt::format("+{}", energyForAd()));
  if (gemEnergyText) gemEnergyText->SetText(fmt::format("+{}", energyForGems()));
  if (titleText) SetChosenText(*titleText, title);

  EnergyController* energy = EnergyController::instance();
  const EnergyTracker* pool = energy ? energy->activeEnergyTracker() : nullptr;
  // Without a controller or an active pool the popup takes the other branch, as if there were
  // room.
  if (pool && pool->isMaxedEnergy()) {
    const std::string maxed = SVLocalization::GetTranslation("MAXED_KEYS");
    SetShown(adIcon, false);
    SetShown(partialText, false);
    SetShown(timerText, false);
    SetShown(timerFillIcon, false);
    SetShown(fullText, true);
    SetFullText("MAXED_KEYS");
    // A cooldown shown by an earlier showing would, as it ends, make the ad button pressable on a full pool.
    StopShownTimer();
    // Both offers are shut, since a full pool has no use for either.
    if (adButton) adButton->SetInteractable(false);
    if (gemButton) gemButton->SetInteractable(false);
    if (gemCostText) gemCostText->SetText(maxed);
  } else {
    // A showing with a full pool has left its marks on both offers.
    SetFullText(std::nullopt);
    if (gemButton) gemButton->SetInteractable(true);
    // This comes before the button is made pressable, so that the line below has the last word
    // over the setup.
    SetupAdButton();
    // Pressable even while the cooldown runs: `WatchAd` refuses it then, and the grey tint tells the player.
    if (adButton) adButton->SetInteractable(true);
    if (gemCostText) gemCostText->SetText(fmt::format("<sprite=1>{}", gemCost()));
    CoinsController* wallet = CoinsController::instance();
    if (wallet && wallet->gems().Get() < gemCost()) AnalyticsController::tracker().TrackCurrencyHardLack("buy_energy");
  }
  OpenPopup("buy_energy");
}

void BuyEnergyPopup::BuyWithGems() {
  // The popup stays open for half a second after a purchase, and a press in that time must not
  // charge again.
  if (_didBuyEnergy || !isOpen()) return;
  CoinsController* wallet = CoinsController::instance();
  EnergyController* energy = EnergyController::instance();
  if (!wallet || !energy) return Log::Error("[BuyEnergyPopup] No wallet or energy controller.");
  if (wallet->gems().Get() < gemCost()) {
    // Leaves before anything is taken or marked, so this popup stays open and the offer can still
    // be used.
    return wallet->ShowCantAffordGemsPopup(gemCost());
  }
  wallet->gems().Subtract(gemCost(), "gem_energy");
  energy->AddEnergy(energyForGems(), "buy_energy_gems");
  _didBuyEnergy = true;
  DelayThenHide(0.5f);
}

// A failed ad reaches the base class but leaves `_didBuyEnergy` unset, so the player may still buy
// with gems or try again.
void BuyEnergyPopup::OnAdComplete(bool success) {
  if (_didBuyEnergy) return;
  AdPopup::OnAdComplete(success);
  if (!success) return;
  _didBuyEnergy = true;
  if (EnergyController* energy = EnergyController::instance()) energy->AddEnergy(energyForAd(), "buy_energy_ads");
  DelayThenHide(0.5f);
}

void BuyEnergyPopup::DelayThenHide(float delay) {
  // The blocker goes on before the wait, so presses cannot reach the offers while the popup
  // lingers.
  if (inputBlocker) inputBlocker->node().SetActive(true);
  SoundManager::PlaySound("getcoins_2", false);
  StartRoutine(HideLater(delay));
}

Routine BuyEnergyPopup::HideLater(float delay) {
  co_await RealSeconds(delay);
  ClosePopup();
}

// The opener hears back only now, when the popup is gone, so it may open something else at once.
void BuyEnergyPopup::OnHideAnimationComplete() {
  AdPopup::OnHideAnimationComplete();
  if (_onCloseBuy) _onCloseBuy(_didBuyEnergy);
}

}  // namespace sv
