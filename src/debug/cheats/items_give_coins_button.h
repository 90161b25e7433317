#pragma once

#include "economy/currency_type.h"
#include "ui/buttons/base_button.h"

namespace sv {

/// Adds an amount of one currency, whatever mode the game is in.
class GiveCoinsButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

  CurrencyType type = CurrencyType::Coin;
  int amount = 20000;
};

}  // namespace sv
