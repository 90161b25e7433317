/*
 * Shows how many boosters of one type are held and opens the purchase popup on a tap. The count is
 * read from the level controller on enable and again when the popup calls back; without that
 * controller it shows 0.
 */
#include "economy/boosters/booster_display.h"

#include "economy/boosters/buy_booster_popup.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "run/level_controller.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(BoosterDisplay);

void BoosterDisplay::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("type", type);
  fields("text", text);
}

void BoosterDisplay::UpdateDisplay() {
  LevelController* levels = LevelController::instance();
  if (text) text->SetText(fmt::format("{}", levels ? levels->boosters().GetNumBoosters(type) : 0));
}

void BoosterDisplay::OnClick() {
  BaseButton::OnClick();
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<BuyBoosterPopup> popup = popups ? popups->buyBoosterPopup() : nullptr;
  if (!popup) return Log::Error("[BoosterDisplay] No popup to buy a booster with.");
  // The callback may run after this button is gone, so it tests a reference instead of using a
  // bare this.
  const Ref<BoosterDisplay> self(this);
  popup->Show(type, [self] {
    if (self) self->UpdateDisplay();
  });
}

}  // namespace sv
