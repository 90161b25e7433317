#pragma once

#include <memory>

#include "core/tunables/variables.h"
#include "economy/currency_type.h"
#include "ui/buttons/base_button.h"

namespace sv {

class Label;

/// What the coin and gem upgrade buttons of the weapon and stat panels share: the price in their currency (the gem
/// price is the coin price over the coins per gem, rounded up), "MAXED" at the top, and a press that takes the price
/// before the panel upgrades. The coin button pays in the active coins, event coins in event mode.
class UpgradeButton : public BaseButton {
 public:
  static constexpr int DEFAULT_COINS_PER_GEM = 4800;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  void OnClick() override;

  /// INT_MAX without an item or a wallet.
  int coinCost() const;
  int gemCost() const;
  bool IsCoinAffordable() const;
  bool IsGemAffordable() const;
  bool CanAfford() const;
  /// Coins over coins per gem, rounded up; 0 for nothing to pay.
  static int GemCostOf(int coins, int coinsPerGem);
  CurrencyType currencyType() const { return _currencyType; }

 protected:
  virtual bool hasItem() const = 0;
  /// The coin price of the next level.
  virtual int nextCost() const = 0;
  virtual bool isMaxed() const = 0;
  /// The price is taken: the panel raises the item. `gemsSpent` is 0 for coins.
  virtual void Upgrade(int gemsSpent) = 0;
  /// Redraws the price, or "MAXED", and whether a press can pay.
  void Refresh();

 private:
  void ClickAnimation();

  CurrencyType _currencyType = CurrencyType::Coin;
  Ref<Label> _costText, _allText;
  Ref<Node> _upgradeTextContainer;
  /// Nudges while a press can pay.
  Ref<Node> _icon;
  Vec2 _iconPos{0};
  std::shared_ptr<IntVariable> _coinsToGemsRation;
};

}  // namespace sv
