/*
 * Offers one booster type for a gem price. `Show` stores the type and the close callback before it
 * fills the widgets and opens the popup, and `BuyBooster` later acts on that stored type and on
 * the same cost that the button displays.
 */
#include "economy/boosters/buy_booster_popup.h"

#include "economy/boosters/booster_type_extensions.h"
#include "economy/coins_controller.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "run/level_controller.h"
#include "services/analytics/analytics_controller.h"
#include "ui/screens/ui_controller.h"

namespace sv {

SV_COMPONENT(BuyBoosterPopup);

void BuyBoosterPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("icon", icon);
  fields("boosterNameText", boosterNameText);
  fields("descriptionText", descriptionText);
  fields("buyBoosterText", buyBoosterText);
  fields("boosterCost", _boosterCost);
  fields.Action("BuyBooster", [this] { BuyBooster(); });
  fields.Action("Hide", [this] { Hide(); });
}

void BuyBoosterPopup::Show(BoosterType type, std::function<void()> onClose) {
  _onClose = std::move(onClose);
  _type = type;
  // Sprites are listed from booster 1, so type 2 reads entry 1. `None` gives -1 and fails the
  // range check, leaving the icon as it was and logging a warning.
  const int index = static_cast<int>(type) - 1;
  const Ref<UIController> ui = UIController::instance();
  if (icon && ui && index >= 0 && index < static_cast<int>(ui->boosterSprites.size())) {
    icon->SetSprite(ui->boosterSprites[index]);
  } else {
    Log::Warning("[BuyBoosterPopup] No sprite for booster {}.", index + 1);
  }
  if (boosterNameText) boosterNameText->SetText(BoosterTypeExtensions::GetName(type));
  if (descriptionText) descriptionText->SetText(BoosterTypeExtensions::GetTitleDescription(type));
  if (buyBoosterText) buyBoosterText->SetText(fmt::format("<sprite=1> {}", _boosterCost));
  node().SetActive(true);
  OpenPopup("buy_booster_popup");
}

void BuyBoosterPopup::BuyBooster() {
  // A press that arrives while the popup isn't open must not buy anything.
  if (!isOpen()) return;
  CoinsController* wallet = CoinsController::instance();
  LevelController* levels = LevelController::instance();
  if (!wallet || !levels) return Log::Error("[BuyBoosterPopup] No wallet or level controller.");
  // The balance is checked before the booster is added, so nothing is handed out unpaid. A balance
  // equal to the cost is enough: at a cost of 50, 49 gems only report the shortage and 50 buy.
  if (wallet->gems().Get() < _boosterCost) return AnalyticsController::tracker().TrackCurrencyHardLack("buy_booster");
  levels->boosters().AddBooster(_type);
  wallet->gems().Subtract(_boosterCost, "buy_booster_popup");
  ClosePopup();
}

}  // namespace sv
