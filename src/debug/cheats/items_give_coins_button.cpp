/*
 * A tap adds a configured amount to the balance of one currency, both being fields of the button.
 */
#include "debug/cheats/items_give_coins_button.h"

#include "economy/coins_controller.h"
#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(GiveCoinsButton);

void GiveCoinsButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("type", type);
  fields("amount", amount);
}

void GiveCoinsButton::OnClick() {
  BaseButton::OnClick();
  CoinsController* coins = CoinsController::instance();
  // A missing controller and a currency without a tracker both end as null, so one check covers
  // them.
  CurrencyTracker* tracker = coins ? coins->GetCurrency(type) : nullptr;
  if (!tracker) return Log::Warning("[GiveCoinsButton] No {} balance to add to.", EnumName(type));
  tracker->Add(amount);
}

}  // namespace sv
