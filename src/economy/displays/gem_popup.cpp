/*
 * Shows a price in gems and charges it when the player agrees. `Show` stores the price and the
 * callback and opens the popup, `SpendGems` takes the gems and closes it, and the callback runs
 * once the hide animation is over. `_didSpendCoins` carries the outcome from the press to that
 * callback.
 */
#include "economy/displays/gem_popup.h"

#include "economy/coins_controller.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "services/analytics/analytics_controller.h"

namespace sv {

SV_COMPONENT(GemPopup);

void GemPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("descText", descText);
  fields("buttonText", buttonText);
  fields("closeButton", closeButton);
  fields("spendButton", spendButton);
  fields.Action("SpendGems", [this] { SpendGems(); });
}

void GemPopup::Show(std::string_view title, std::string_view spendText, int gemAmount, std::string_view screenPlacement,
                    std::string_view gemsLackReason, std::function<void(int)> onCloseWithSpend,
                    std::function<void()> onClose) {
  if (!title.empty() && descText) descText->SetText(title);
  if (buttonText) buttonText->SetText(spendText);
  // A negative price becomes 0, so the subtraction cannot add gems.
  _gems = std::max(0, gemAmount);
  _onCloseWithSpend = std::move(onCloseWithSpend);
  _onClose = std::move(onClose);
  _gemsLackReason = gemsLackReason;
  // The popup can be shown again, so the last showing's outcome must not leak into this one.
  _didSpendCoins = false;
  if (closeButton) closeButton->SetActive(true);
  if (spendButton) spendButton->SetActive(true);
  OpenPopup(std::string(screenPlacement));
}

void GemPopup::SpendGems() {
  // The flag stays set while the popup closes, so a second press does not charge twice.
  if (!isOpen() || _didSpendCoins) return;
  CoinsController* coins = CoinsController::instance();
  if (coins && coins->gems().Get() >= _gems) {
    coins->gems().Subtract(_gems);
    _didSpendCoins = true;
    ClosePopup();
    return;
  }
  // Nothing was taken and the popup stays open, so the player can try again.
  AnalyticsController::tracker().TrackCurrencyHardLack(_gemsLackReason);
  if (coins) coins->ShowCantAffordGemsPopup(_gems);
}

void GemPopup::OnHideAnimationComplete() {
  BasePopup::OnHideAnimationComplete();
  if (_onCloseWithSpend) _onCloseWithSpend(_didSpendCoins ? _gems : 0);
}

}  // namespace sv
