/*
 * Opens the battle pass popup on a click while the pass is inactive, and removes itself at its
 * start if the pass is active by then.
 */
#include "liveops/pass/battle_pass_open_popup_component.h"

#include "engine/prelude.h"
#include "liveops/pass/battle_pass_controller.h"
#include "liveops/pass/battlepass_popup.h"
#include "ui/popups/popup_controller.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(BattlePassOpenPopupComponent);

void BattlePassOpenPopupComponent::Start() {
  if (BattlePassController::IsBattlePassActive()) Destroy(*this);
}

void BattlePassOpenPopupComponent::OnPointerClick(const PointerEvent&) {
  // Asked again at the click, since the pass may have started after this component did and left it
  // in place.
  if (BattlePassController::IsBattlePassActive()) return;
  SoundManager::PlaySound("ButtonClick", false);
  PopupController::instance()->GetPopup<BattlepassPopup>(PopupType::Battlepass)->Show();
}

}  // namespace sv
