#pragma once

#include "economy/currency_type.h"
#include "engine/scene/component.h"

namespace sv {

class Image;
class Label;

/// A balance on a label, which counts smoothly from what it showed to what the save holds now.
class CurrencyDisplay : public Component {
 public:
  enum class CurrencyDisplayType { Coin, Gem, EventCoin, ActiveCoin };
  /// `OwnedWithoutEarned` is the balance before the run chest pays the run out.
  enum class DisplayType { Owned, EarnedSession, OwnedWithoutEarned };

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

  CurrencyType currencyType() const;
  void InitializeValue();
  int GetCoins() const;
  void SetText(const std::string& text);
  void SetAlpha(float alpha);

  CurrencyDisplayType currencyDisplayType = CurrencyDisplayType::Coin;

 private:
  DisplayType _type = DisplayType::Owned;
  float _countUpDuration = 0.5f;
  /// Reads the value only when it starts or is enabled again.
  bool _freeze = false;
  bool _hideIfZero = false;
  bool _showCurrencyTextIcon = true;
  Ref<Image> _currencyImage;
  std::string _prefix, _suffix;

  float _currentValue = -1;
  int _targetValue = -1;
  bool _isAnimating = false;
  float _countRate = 0;
  Ref<Label> _text;
  bool _isInitialized = false;
};

}  // namespace sv
