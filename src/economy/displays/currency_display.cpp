/*
 * Polls the wallet in `CoinsController` each frame and writes the amount to the label on the same
 * node. `Start` and `OnEnable` jump straight to the value through `InitializeValue`; `Update`
 * notices a changed amount later and counts towards it. `_targetValue` holds the last amount read
 * and `_currentValue` the fractional number on its way there. Each new text goes through
 * `SetText`, which also refreshes the optional currency image.
 */
#include "economy/displays/currency_display.h"

#include "core/helpers/number_format.h"
#include "economy/coins_controller.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace sv {
namespace {

// Alpha per second, so a full fade takes a third of a second.
constexpr float HIDE_FADE_RATE = 3;

}  // namespace

SV_COMPONENT(CurrencyDisplay);

void CurrencyDisplay::Describe(Fields& fields) {
  fields("currencyDisplayType", currencyDisplayType);
  fields("type", _type);
  fields("countUpDuration", _countUpDuration);
  fields("freeze", _freeze);
  fields("hideIfZero", _hideIfZero);
  fields("showCurrencyTextIcon", _showCurrencyTextIcon);
  fields("currencyImage", _currencyImage);
  fields("prefix", _prefix);
  fields("suffix", _suffix);
}

CurrencyType CurrencyDisplay::currencyType() const {
  switch (currencyDisplayType) {
    case CurrencyDisplayType::Gem: return CurrencyType::Gem;
    case CurrencyDisplayType::EventCoin: return CurrencyType::EventCoins;
    case CurrencyDisplayType::ActiveCoin:
      if (CoinsController* coins = CoinsController::instance()) return coins->activeCoins().type();
      return CurrencyType::Coin;
    default: return CurrencyType::Coin;
  }
}

// The initialized flag is set last: an `OnEnable` that comes before this has no label to write to
// and is skipped.
void CurrencyDisplay::Start() {
  _text = node().GetComponent<Label>();
  if (!_text) Log::Warning("[CurrencyDisplay] {} has no label.", node().path());
  InitializeValue();
  _isInitialized = true;
}

void CurrencyDisplay::OnEnable() {
  if (_isInitialized) InitializeValue();
}

// Current and target become equal, so a count under way ends and the next `Update` sees no change
// to animate.
void CurrencyDisplay::InitializeValue() {
  const int value = GetCoins();
  _currentValue = static_cast<float>(value);
  _targetValue = value;
  _isAnimating = false;
  SetText(ToCommaString(value));
}

int CurrencyDisplay::GetCoins() const {
  CoinsController* coins = CoinsController::instance();
  if (!coins) return 0;
  // Gems leave here, so `_type` has no effect on a gem display.
  if (currencyDisplayType == CurrencyDisplayType::Gem) return coins->gems().Get();
  CurrencyTracker& tracker = currencyDisplayType == CurrencyDisplayType::EventCoin    ? coins->eventCoins()
                             : currencyDisplayType == CurrencyDisplayType::ActiveCoin ? coins->activeCoins()
                                                                                      : coins->coins();
  switch (_type) {
    case DisplayType::EarnedSession: return coins->GetSessionEarnedCoins(false, false);
    // With 500 owned and 80 earned this shows 420; the floor keeps the number from dropping below
    // zero.
    case DisplayType::OwnedWithoutEarned: return std::max(0, tracker.Get() - coins->GetSessionEarnedCoins(true, true));
    default: return tracker.Get();
  }
}

void CurrencyDisplay::SetText(const std::string& text) {
  std::string icon;
  if (_showCurrencyTextIcon) {
    switch (currencyDisplayType) {
      case CurrencyDisplayType::Gem: icon = "<sprite=1> "; break;
      case CurrencyDisplayType::EventCoin: icon = "<sprite=2> "; break;
      case CurrencyDisplayType::ActiveCoin:
        if (CoinsController* coins = CoinsController::instance()) icon = coins->activeCurrencySpriteString() + " ";
        break;
      default: icon = "<sprite=0> ";
    }
  }
  if (_text) _text->SetText(_prefix + icon + text + _suffix);
  if (_currencyImage && CoinsController::instance())
    _currencyImage->SetSprite(CurrencyTypeExtensions::GetSprite(currencyType()));
}

void CurrencyDisplay::SetAlpha(float alpha) {
  if (!_text) return;
  Color color = _text->color();
  color.a = Clamp01(alpha);
  _text->SetColor(color);
}

void CurrencyDisplay::Update() {
  // A frozen display stops before the poll, while `InitializeValue` ignores the flag and still
  // reads the balance.
  if (_freeze || !_text) return;
  const int value = GetCoins();
  if (value != _targetValue) {
    _targetValue = value;
    // The count starts from the number now shown and gets the full duration again: 100 to 150 in
    // 0.5 s runs at 100 per second. A duration of 0 gives rate 0, which means a jump below.
    _countRate = _countUpDuration > 0 ? (static_cast<float>(value) - _currentValue) / _countUpDuration : 0;
    _isAnimating = true;
  }

  float alpha = 1;
  if (_type == DisplayType::EarnedSession && _hideIfZero) {
    const float step = HIDE_FADE_RATE * Time::deltaTime();
    // The fade continues from the label's own alpha: at zero earnings a 0.1 s frame takes 1 to
    // 0.7. It stands before the animation check because it must go on when no count is running.
    alpha = Clamp01(_text->color().a + (value != 0 ? step : -step));
  }
  SetAlpha(alpha);

  if (!_isAnimating) return;
  int shown = _targetValue;
  if (_countRate != 0) {
    _currentValue += _countRate * Time::deltaTime();
    // Past the target in the direction of the count means there.
    if ((_countRate > 0 && _currentValue > _targetValue) || (_countRate < 0 && _currentValue < _targetValue)) {
      _currentValue = static_cast<float>(_targetValue);
    }
    // A float holds a large balance only roughly: the last step lands on the exact number.
    shown = static_cast<int>(std::lround(static_cast<double>(_currentValue)));
    // For a target of 150, a count at 149.3 already shows 150 and ends.
    if (std::abs(static_cast<double>(_currentValue) - _targetValue) < 1) shown = _targetValue;
  } else {
    _currentValue = static_cast<float>(_targetValue);
  }
  if (shown == _targetValue) {
    _currentValue = static_cast<float>(_targetValue);
    _isAnimating = false;
  }
  SetText(ToCommaString(shown));
}

}  // namespace sv
