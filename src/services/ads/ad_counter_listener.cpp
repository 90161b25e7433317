/*
 * Keeps a saved count of ads and turns it, or the season pass, into gems. Finished ads arrive
 * through the AdsController events and free grants through ProgressWithFreeAd, and all of them end
 * in CountOne. Claim spends a full count when the pass is inactive; with the pass it pays by time
 * instead, saves the moment of the claim and starts a polling timer that announces when the next
 * reward is ready.
 */
#include "services/ads/ad_counter_listener.h"

#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "core/update/game_update_controller.h"
#include "economy/coins_controller.h"
#include "engine/prelude.h"
#include "gamedata/backend/time_helper.h"
#include "liveops/pass/battle_pass_controller.h"
#include "services/ads/ads_controller.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(AdCounterListener);

namespace {

Ref<AdCounterListener> current;

int ValueOr(const std::shared_ptr<IntVariable>& variable, int fallback) {
  return variable ? variable->Value() : fallback;
}

}  // namespace

AdCounterListener* AdCounterListener::instance() { return current.get(); }

void AdCounterListener::Describe(Fields& fields) {
  fields("adCounterMaxValueVariable", _adCounterMaxValueVariable);
  fields("adCounterGemReward", _adCounterGemReward);
  fields("adCounterBattlePassGemReward", _adCounterBattlePassGemReward);
  fields("adCounterBattlePassResetTime", _adCounterBattlePassResetTime);
}

void AdCounterListener::OnCreate() {
  current = this;
  const int claimed = SaveController::GetInt(BATTLE_PASS_AD_REWARD_LAST_CLAIMED_TIME, 0);
  // Rebuilds the end of the wait from the saved claim: claimed at 1000 with a reset time of 3600
  // gives 4600. The reset time is read afresh, so a changed tunable also moves a wait that is
  // already under way.
  if (claimed > 0) _nextClaimedTime = claimed + ValueOr(_adCounterBattlePassResetTime, 0);
}

void AdCounterListener::Start() {
  current = this;
  AdsController::EventRewardAdSuccess().Subscribe(this, &AdCounterListener::OnRewardAdComplete);
  AdsController::EventInterstitialFinish().Subscribe(this, &AdCounterListener::OnInterstitialAdComplete);
  // The counter's goal and reward are read once here, so later changes to those tunables go
  // unnoticed until the next Start. The pass's two values are read at each claim.
  _adCounterMaxValue = ValueOr(_adCounterMaxValueVariable, AD_COUNT_MAX);
  _gemRewardValue = ValueOr(_adCounterGemReward, AD_COUNTER_REWARD_COUNT);
  if (_nextClaimedTime > 0) StartRewardTimer();
}

void AdCounterListener::OnDestroy() {
  AdsController::EventRewardAdSuccess().Unsubscribe(this);
  AdsController::EventInterstitialFinish().Unsubscribe(this);
  // The timer lives on the update loop, which outlives this: it must not delete a later claim's key.
  _timer.Stop();
}

bool AdCounterListener::isProgressComplete() const {
  return SaveController::GetInt(AD_COUNT_KEY, 0) >= _adCounterMaxValue;
}

// The count is not capped at the goal; ads beyond it are kept for the next round. Being static, it
// needs only the save.
void AdCounterListener::CountOne() {
  SaveController::SetInt(AD_COUNT_KEY, SaveController::GetInt(AD_COUNT_KEY, 0) + 1, SaveLocation::LocalOnly);
}

void AdCounterListener::OnRewardAdComplete() { CountOne(); }
void AdCounterListener::OnInterstitialAdComplete() { CountOne(); }
void AdCounterListener::ProgressWithFreeAd() { CountOne(); }

// With no claim on record _nextClaimedTime is 0, so the reward is ready at once.
bool AdCounterListener::CanClaimBattlePassReward() const { return TimeHelper::GetSecondsEpoch() >= _nextClaimedTime; }

void AdCounterListener::Claim() {
  CoinsController* wallet = CoinsController::instance();
  if (!wallet) return Log::Error("[AdCounterListener] No wallet to pay into.");
  if (!BattlePassController::IsBattlePassActive()) {
    // Without the pass only a full counter pays.
    if (!isProgressComplete()) return Log::Warning("[AdCounterListener] The counter is not complete.");
    // Only the goal is taken off, so a count of 12 against a goal of 10 pays once and leaves 2.
    lastAdCountProgress = SaveController::GetInt(AD_COUNT_KEY, 0) - _adCounterMaxValue;
    SaveController::SetInt(AD_COUNT_KEY, lastAdCountProgress, SaveLocation::LocalAndCloud);
    wallet->gems().Add(_gemRewardValue, "ad_counter");
    SoundManager::PlaySound("getcoins_2", false);
    return;
  }
  if (!CanClaimBattlePassReward()) return;
  const int now = TimeHelper::GetSecondsEpoch();
  // The wait is set and saved before the gems are added, so with a positive reset time a repeated
  // call stops at the check above.
  _nextClaimedTime = now + ValueOr(_adCounterBattlePassResetTime, 0);
  SaveController::SetInt(BATTLE_PASS_AD_REWARD_LAST_CLAIMED_TIME, now, SaveLocation::LocalOnly);
  wallet->gems().Add(ValueOr(_adCounterBattlePassGemReward, 0), "battlepass_ad_reward");
  SoundManager::PlaySound("getcoins_2", false);
  StartRewardTimer();
}

void AdCounterListener::StartRewardTimer() {
  // A timer left from an earlier claim would raise the ready event a second time.
  _timer.Stop();
  // The loop is made on first use, so the timer can start before anything else has asked for it.
  GameUpdateController::Instance();
  _timer = GameUpdateController::StartRoutine(RewardTimer());
}

Routine AdCounterListener::RewardTimer() {
  while (!CanClaimBattlePassReward()) co_await Seconds(TIMER_POLL_SECONDS);
  // With the key gone, the next OnCreate finds no claim and Start begins no timer. Readiness is
  // polled, so the event can trail the actual end by about one TIMER_POLL_SECONDS.
  SaveController::DeleteKey(BATTLE_PASS_AD_REWARD_LAST_CLAIMED_TIME);
  OnBattlePassAdGemRewardReady.Raise();
}

}  // namespace sv
