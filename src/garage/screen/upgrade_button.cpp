/*
 * Base behaviour of a button that sells the next step of an item for coins or gems. Subclasses
 * supply the item, its coin price, the maxed state and the upgrade itself; from these the button
 * derives the gem price, its enabled state and its label. A click checks affordability again,
 * takes the payment, plays the pulse and then calls Upgrade with the gems spent.
 */
#include "garage/screen/upgrade_button.h"

#include <climits>
#include <cmath>

#include "core/helpers/number_format.h"
#include "economy/coins_controller.h"
#include "engine/animation/tween.h"
#include "engine/base/time.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "ui/localization/sv_localization.h"

namespace sv {

void UpgradeButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("currencyType", _currencyType);
  fields("costText", _costText);
  fields("allText", _allText);
  fields("upgradeTextContainer", _upgradeTextContainer);
  fields("icon", _icon);
  fields("coinsToGemsRation", _coinsToGemsRation);
}

void UpgradeButton::OnCreate() {
  BaseButton::OnCreate();
  if (_icon) _iconPos = _icon->transform().localPosition();
}

// Rounds up, so a started gem counts in full: 250 coins at 100 per gem cost 3 gems. A ratio of
// zero or less gives way to the default before the division.
int UpgradeButton::GemCostOf(int coins, int coinsPerGem) {
  if (coinsPerGem <= 0) coinsPerGem = DEFAULT_COINS_PER_GEM;
  if (coins <= 0) return 0;
  return static_cast<int>(std::ceil(static_cast<double>(coins) / coinsPerGem));
}

int UpgradeButton::coinCost() const {
  // INT_MAX stands for an unreachable price when there is no item or no coins controller.
  if (!hasItem() || !CoinsController::instance()) return INT_MAX;
  return nextCost();
}

int UpgradeButton::gemCost() const {
  if (!hasItem() || !CoinsController::instance()) return INT_MAX;
  return GemCostOf(coinCost(), _coinsToGemsRation ? _coinsToGemsRation->Value() : DEFAULT_COINS_PER_GEM);
}

bool UpgradeButton::IsCoinAffordable() const {
  CoinsController* coins = CoinsController::instance();
  return hasItem() && coins && coins->activeCoins().Get() >= coinCost();
}

bool UpgradeButton::IsGemAffordable() const {
  CoinsController* coins = CoinsController::instance();
  return hasItem() && coins && coins->gems().Get() >= gemCost();
}

bool UpgradeButton::CanAfford() const {
  switch (_currencyType) {
    case CurrencyType::Coin:
    case CurrencyType::EventCoins: return IsCoinAffordable();
    case CurrencyType::Gem: return IsGemAffordable();
    default: return false;
  }
}

void UpgradeButton::Refresh() {
  if (!hasItem()) return;
  const bool maxed = isMaxed();
  button().SetInteractable(!maxed && CanAfford());
  if (_allText) {
    _allText->node().SetActive(maxed);
    _allText->SetText(SVLocalization::GetTranslation("MAXED_UPGRADE"));
  }
  if (_icon) _icon->SetActive(!maxed);
  if (_upgradeTextContainer) _upgradeTextContainer->SetActive(!maxed);
  if (maxed || !_costText) return;
  if (_currencyType == CurrencyType::Gem) {
    _costText->SetText(CurrencyTypeExtensions::GetSpriteString(CurrencyType::Gem) + ToCommaString(gemCost()));
  } else if (CoinsController* coins = CoinsController::instance()) {
    _costText->SetText(fmt::format("{} {}", coins->activeCurrencySpriteString(), ToCommaString(coinCost())));
  }
}

void UpgradeButton::Update() {
  if (!_icon) return;
  const bool wiggle = button().interactable();
  // An enabled button's icon swings 5 units to each side of its stored position, about 2.4 times a
  // second (15 / 2π); a disabled one rests there.
  _icon->transform().SetLocalPosition(_iconPos + Vec2(wiggle ? 5 * std::sin(15 * Time::time()) : 0, 0));
}

void UpgradeButton::ClickAnimation() {
  // A quick second click would otherwise start from a half-grown scale. Two yoyo loops of 0.175
  // seconds grow to 1.15 and return in 0.35.
  Tweens::Kill(node());
  node().transform().SetLocalScale(1);
  Tweens::Scale(node(), 1.15f, 0.175f).SetLoops(2, Loop::Yoyo);
}

void UpgradeButton::OnClick() {
  BaseButton::OnClick();
  CoinsController* coins = CoinsController::instance();
  if (!coins || !hasItem() || isMaxed()) return;
  if (_currencyType == CurrencyType::Gem) {
    if (!IsGemAffordable()) return;
    // The price is read once and kept, so the amount taken and the amount reported to Upgrade
    // agree.
    const int cost = gemCost();
    coins->gems().Subtract(cost);
    ClickAnimation();
    Upgrade(cost);
  } else if (_currencyType == CurrencyType::Coin || _currencyType == CurrencyType::EventCoins) {
    if (!IsCoinAffordable()) return;
    coins->activeCoins().Subtract(coinCost());
    ClickAnimation();
    // Zero, because this branch was paid in coins.
    Upgrade(0);
  }
}

}  // namespace sv
