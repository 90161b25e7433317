/*
 * Runs one offer to continue, from `Show` to a single answer. `Show` stores the callbacks, clears
 * the last answer, sets prices by type and starts the counter before opening. Coins, gems or
 * booster, and cancel each check `IsAnswered` first, and a countdown that reaches zero takes the
 * cancel path. A payment goes through before `OnContinueSuccess` reports it and closes the popup;
 * too small a balance leaves the offer open.
 */
#include "run/ui/continue_popup.h"

#include "core/tunables/variables.h"
#include "economy/coins_controller.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "run/display/in_game_screen.h"
#include "run/level_controller.h"
#include "services/analytics/analytics_controller.h"
#include "ui/localization/sv_localization.h"
#include "ui/screens/ui_controller.h"

namespace sv {

SV_COMPONENT(ContinuePopup);

namespace {

constexpr std::string_view NEVER = "[ContinuePopup] This should never happen.";

// `index` counts from 0 and the log from 1, so a missing entry at index 1 is reported as continue
// 2. The bounds test has to come before the element is read.
int PriceAt(const std::vector<std::shared_ptr<IntVariable>>& prices, int index) {
  if (index >= std::ssize(prices) || !prices[index]) {
    Log::Error("[ContinuePopup] No price for continue {}.", index + 1);
    return 0;
  }
  return prices[index]->Value();
}

}  // namespace

void ContinuePopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("gemsDisplay", _gemsDisplay);
  fields("fullText", fullText);
  fields("coinText", _coinText);
  fields("coinButton", _coinButton);
  fields("continueGemsCost", _continueGemsCost);
  fields("continueCoinsCost", _continueCoinsCost);
  fields("counterText", _counterText);
  fields("counterFill", _counterFill);
  fields("countdownDuration", _countdownDuration);
  fields("countdownContainer", _countdownContainer);
  fields("boulderImage", _boulderImage);
  fields.Action("TryContinueByCoins", [this] { TryContinueByCoins(); });
  fields.Action("TryContinue", [this] { TryContinue(); });
  fields.Action("CancelContinue", [this] { CancelContinue(); });
}

void ContinuePopup::Show(ContinueType type, int numContinues, int /*numContinueRepeats*/,
                         std::function<void(int)> onContinue, std::function<void()> onCancel,
                         std::function<void()> onClose) {
  _onContinue = std::move(onContinue);
  _onCancel = std::move(onCancel);
  _onClose = std::move(onClose);
  _type = type;
  _numContinues = numContinues;
  // The same popup serves many offers; left set, this would make it ignore every answer to the new
  // one.
  _isAnswered = false;
  // Cleared so that a booster offer does not keep the prices of an earlier currency offer.
  _gemCost = 0;
  _coinCost = 0;

  switch (type) {
    case ContinueType::Booster:
      if (_coinButton) _coinButton->SetActive(false);
      if (_gemsDisplay) _gemsDisplay->SetActive(false);
      if (fullText) fullText->SetText(SVLocalization::GetTranslation("FREE_BOOSTER_LABEL"));
      break;
    case ContinueType::CurrencyFirst: ShowCurrencyView(0); break;
    case ContinueType::CurrencySecond: ShowCurrencyView(1); break;
    default: Log::Error("{}", NEVER);
  }
  if (fullText) fullText->node().SetActive(true);
  // Reads `_type`, so it must follow the assignment above.
  ResetCounter();
  OpenPopup();
}

void ContinuePopup::ShowCurrencyView(int index) {
  if (_coinButton) _coinButton->SetActive(true);
  if (_gemsDisplay) _gemsDisplay->SetActive(true);
  _gemCost = PriceAt(_continueGemsCost, index);
  _coinCost = PriceAt(_continueCoinsCost, index);
  if (_coinText) _coinText->SetText(fmt::format("<sprite=0> {}", _coinCost));
  if (fullText) fullText->SetText(fmt::format("<sprite=1> {}", _gemCost));
  CoinsController* wallet = CoinsController::instance();
  if (!wallet) return;
  // Reported when the offer is shown, not when a button is pressed. A balance equal to the price
  // counts as enough.
  if (wallet->gems().Get() < _gemCost) AnalyticsController::tracker().TrackCurrencyHardLack("continue_run");
  if (wallet->coins().Get() < _coinCost) AnalyticsController::tracker().TrackCurrencySoftLack("continue_run");
}

void ContinuePopup::ResetCounter() {
  _countdown = static_cast<float>(_countdownDuration);
  if (_counterFill) _counterFill->SetFillAmount(1);
  // The booster offer has no time limit: `Update` leaves its counter alone, and the spinning
  // boulder takes the countdown's place.
  _isCountingDown = _type != ContinueType::Booster;
  if (_boulderImage) _boulderImage->SetActive(_type == ContinueType::Booster);
  if (_countdownContainer) _countdownContainer->SetActive(_type != ContinueType::Booster);
  if (_counterText) _counterText->SetText(fmt::format("{}", _countdownDuration));
}

void ContinuePopup::Update() {
  if (_isCountingDown && _countdown > 0 && !IsAnswered()) {
    // Unscaled time keeps the countdown going while the game clock is slowed or stopped. The clamp
    // makes it land on exactly 0, which the test for zero below relies on.
    _countdown = std::max(_countdown - Time::unscaledDeltaTime(), 0.0f);
    // Rounded up, so 4.2 shows as 5 and 0 appears only when time is up.
    if (_counterText) _counterText->SetText(fmt::format("{}", CeilToInt(_countdown)));
    const float duration = static_cast<float>(std::max(_countdownDuration, 1));
    // The fill grows as time runs out: 2 seconds left of 5 give 0.6.
    if (_counterFill) _counterFill->SetFillAmount(1 - _countdown / duration);
    if (_countdown == 0) CancelContinue();
  }
  if (_boulderImage) {
    Transform& spinner = _boulderImage->transform();
    // Takes off 360 per second of scaled time, or 6 in a sixtieth of a second, so the pace does
    // not depend on the frame rate.
    spinner.SetLocalRotation(spinner.localRotation() - 360 * Time::deltaTime());
  }
}

void ContinuePopup::TryContinueByCoins() {
  // Also true when the popup is not open, so a press that arrives late does nothing.
  if (IsAnswered()) return;
  if (_type != ContinueType::CurrencyFirst && _type != ContinueType::CurrencySecond) {
    Log::Error("{}", NEVER);
    return TryContinue();
  }
  CoinsController* wallet = CoinsController::instance();
  // Too few coins is not an answer: the popup stays open and the countdown goes on, leaving gems
  // or a decline.
  if (!wallet || wallet->coins().Get() < _coinCost) return;
  wallet->coins().Subtract(_coinCost, "coin_continue");
  OnContinueSuccess("coins", _coinCost);
}

void ContinuePopup::TryContinue() {
  if (IsAnswered()) return;
  switch (_type) {
    case ContinueType::CurrencyFirst:
    case ContinueType::CurrencySecond: {
      CoinsController* wallet = CoinsController::instance();
      if (!wallet || wallet->gems().Get() < _gemCost) return;
      wallet->gems().Subtract(_gemCost, "gem_continue");
      return OnContinueSuccess("gems", _gemCost);
    }
    case ContinueType::Booster:
      // Uses the booster up in the level and on the in-game display before the run is told to go
      // on.
      if (LevelController* levels = LevelController::instance()) levels->DeactivateBooster(BoosterType::FreeContinue);
      if (const Ref<UIController> ui = UIController::instance(); ui && ui->screenInGame()) {
        ui->screenInGame()->DisableBoosterUI(BoosterType::FreeContinue);
      }
      return OnContinueSuccess("free", 0);
    default: Log::Error("{}", NEVER);
  }
}

void ContinuePopup::OnContinueSuccess(std::string_view reason, int cost) {
  // Set before the callback, so an answer given from inside it is ignored.
  _isAnswered = true;
  _isCountingDown = false;
  // `_numContinues` holds the number passed to `Show`, so 0 there is reported as continue 1.
  AnalyticsController::tracker().TrackGameContinue(true, reason, _numContinues + 1);
  // Hands over the price paid, 0 for the booster, without saying which currency it was.
  if (_onContinue) _onContinue(cost);
  ClosePopup();
}

void ContinuePopup::CancelContinue() {
  if (IsAnswered()) return;
  // A timeout arrives here as well and counts as a decline. As with success, the answer is
  // recorded before the callback runs.
  _isAnswered = true;
  _isCountingDown = false;
  if (_onCancel) _onCancel();
  ClosePopup();
}

}  // namespace sv
