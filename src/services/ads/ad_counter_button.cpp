/*
 * Shows and hides a hub button to match the pass's ad reward, whose state AdCounterListener keeps.
 * Start and the pass activation event both lead to SetUpForBattlePass; after that a click hides
 * the node and claims, and the listener's ready event brings it back.
 */
#include "services/ads/ad_counter_button.h"

#include "engine/prelude.h"
#include "liveops/pass/battle_pass_controller.h"
#include "services/ads/ad_counter_listener.h"

namespace sv {

SV_COMPONENT(AdCounterButton);

void AdCounterButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("violator", _violator);
}

void AdCounterButton::Start() {
  BattlePassController::OnBattlePassActivated().Subscribe(this, [this] { SetUpForBattlePass(); });
  SetUpForBattlePass();
}

void AdCounterButton::SetUpForBattlePass() {
  if (!BattlePassController::IsBattlePassActive()) return;
  AdCounterListener* listener = AdCounterListener::instance();
  if (!listener) return Log::Error("[AdCounterButton] No ad counter in the scene.");
  // Setup can run from Start and again on activation, so the flag keeps the ready handler to one
  // subscription. It is set only once a listener is found, which lets a later run still subscribe.
  if (!std::exchange(_isSetUp, true)) {
    listener->OnBattlePassAdGemRewardReady.Subscribe(this, [this] { node().SetActive(true); });
  }
  if (_violator) _violator->SetActive(false);
  node().SetActive(listener->CanClaimBattlePassReward());
}

void AdCounterButton::OnEnable() {
  const AdCounterListener* listener = AdCounterListener::instance();
  if (_violator && listener) _violator->SetActive(listener->isProgressComplete());
}

void AdCounterButton::OnDestroy() {
  BattlePassController::OnBattlePassActivated().Unsubscribe(this);
  if (AdCounterListener* listener = AdCounterListener::instance())
    listener->OnBattlePassAdGemRewardReady.Unsubscribe(this);
}

void AdCounterButton::OnClick() {
  BaseButton::OnClick();
  if (!BattlePassController::IsBattlePassActive()) return;
  AdCounterListener* listener = AdCounterListener::instance();
  if (!listener) return Log::Error("[AdCounterButton] No ad counter in the scene.");
  // Hidden before the claim, so that a ready event raised inside Claim would still leave the
  // button shown.
  node().SetActive(false);
  listener->Claim();
}

}  // namespace sv
