/*
 * Opens the chain-reward popup on a click and keeps a badge in step with the chain's lock. Start
 * runs Update once, so overlay, button and badge are right from the outset. The button stays
 * clickable even under the lock; only the badge depends on it.
 */
#include "liveops/chain/chain_popup_button.h"

#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "economy/rewards/rewards_controller.h"
#include "engine/prelude.h"
#include "engine/ui/controls/button.h"
#include "gamedata/backend/time_controller.h"
#include "liveops/chain/chain_reward_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(ChainPopupButton);

void ChainPopupButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("loadingOverlay", _loadingOverlay);
  fields("chainPopupResetDuration", _chainPopupResetDuration);
  fields("violator", _violator);
}

void ChainPopupButton::Start() {
  BaseButton::Start();
  Update();
}

void ChainPopupButton::Update() {
  if (_loadingOverlay && _loadingOverlay->activeSelf()) _loadingOverlay->SetActive(false);
  button().SetInteractable(true);
  if (!_violator) return;
  const int duration = _chainPopupResetDuration ? _chainPopupResetDuration->Value() : 0;
  // A claim at 1000 with a duration of 600 gives 1600, and the strict comparison below shows the
  // badge from 1601. Without a duration variable the lock ends at the claim itself.
  const int lockEnd = SaturatingAdd(SaveController::GetInt(RewardsController::CHAIN_REWARDS_LAST_CLAIM_KEY), duration);
  // While the server's time is unknown it reads -1, which hides the badge.
  _violator->SetActive(lockEnd < TimeController::GetEpochTime());
}

void ChainPopupButton::OnClick() {
  BaseButton::OnClick();
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<ChainRewardPopup> popup = popups ? popups->chainRewardPopup() : nullptr;
  if (!popup) return Log::Error("[ChainPopupButton] No chain-reward popup to open");
  popup->Show();
}

}  // namespace sv
