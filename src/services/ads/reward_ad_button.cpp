/*
 * Hands out free gems from a button, up to a maximum per refresh period. The claim count and the
 * start of the period live in the save, and the other times are worked out from them. Start hides
 * the button; Update clears the count when the period is over and shows the button while claims
 * remain. OnClick leads to Claim, which counts, pays and hides the button at the maximum.
 */
#include "services/ads/reward_ad_button.h"

#include "core/controllers/state_controller.h"
#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "economy/coins_controller.h"
#include "engine/animation/tween.h"
#include "engine/prelude.h"
#include "engine/ui/controls/button.h"
#include "gamedata/backend/time_controller.h"
#include "gamedata/backend/time_helper.h"
#include "liveops/pass/battle_pass_controller.h"
#include "services/ads/ad_counter_listener.h"
#include "services/ads/ads_controller.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(RewardAdButton);

namespace {

struct ClaimPeriod {
  int nextClaimTimeInSeconds = 0;
};

// Lets the button work with tuning values that the content leaves out.
int ValueOr(const std::shared_ptr<IntVariable>& variable, int fallback) {
  return variable ? variable->Value() : fallback;
}

}  // namespace

int& RewardAdButton::nextClaimTimeInSeconds() { return Global<ClaimPeriod>().nextClaimTimeInSeconds; }

void RewardAdButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("adUI", _adUI);
  fields("freeUI", _freeUI);
  fields("enableRewardedAdButton", enableRewardedAdButton);
  fields("rewardedAdButtonMinSessionCount", rewardedAdButtonMinSessionCount);
  fields("rewardedAdCountOnRefresh", rewardedAdCountOnRefresh);
  fields("rewardedAdTimeToRefreshInSeconds", rewardedAdTimeToRefreshInSeconds);
  fields("rewardedAdGemRewardValue", rewardedAdGemRewardValue);
  fields("rewardedAdBattlePassGemRewardValue", rewardedAdBattlePassGemRewardValue);
}

// Without a saved claim this is 0, which puts the end of the period far in the past, so the first
// claim is open.
int RewardAdButton::lastClaimTime() const { return SaveController::GetInt(REWARDED_AD_REFRESH_POINT, 0); }
int RewardAdButton::timeUntilNextClaimTime() const { return nextClaimTime() - TimeController::GetEpochTime(); }
// With a start at 1000000 and the default 86400 seconds, the period is over from 1086400 on. A
// negative time counts as unknown and never refreshes.
bool RewardAdButton::isClaimRefreshed() const {
  const int now = TimeController::GetEpochTime();
  return now >= 0 && now >= nextClaimTime();
}
int RewardAdButton::numClaimed() const { return SaveController::GetInt(REWARDED_AD_CLAIM_COUNT_KEY, 0); }
void RewardAdButton::SetNumClaimed(int count) const {
  SaveController::SetInt(REWARDED_AD_CLAIM_COUNT_KEY, count, SaveLocation::LocalAndCloud);
}
int RewardAdButton::maxClaimCount() const { return ValueOr(rewardedAdCountOnRefresh, CLAIM_COUNT_MAX_DEFAULT); }
int RewardAdButton::refreshTimerDuration() const {
  return ValueOr(rewardedAdTimeToRefreshInSeconds, REFRESH_DURATION_IN_SECONDS);
}
int RewardAdButton::minimumSessionCount() const { return ValueOr(rewardedAdButtonMinSessionCount, 1); }
// Rests on the interactable flag, not the scale, so a button that is still shrinking already
// counts as hidden.
bool RewardAdButton::isShown() const { return button().interactable(); }

// The defaults differ: a missing battle pass value pays 0, a missing ordinary one pays 2.
int RewardAdButton::GetGemRewardValue() const {
  if (BattlePassController::IsBattlePassActive()) return ValueOr(rewardedAdBattlePassGemRewardValue, 0);
  return ValueOr(rewardedAdGemRewardValue, 2);
}

void RewardAdButton::ShowButton() {
  button().SetInteractable(true);
  // Stops a hide that is still running, which would otherwise pull the scale back to 0.
  Tweens::Kill(node());
  node().transform().SetLocalScale(Vec2(0));
  Tweens::Scale(node(), 1, SCALE_SECONDS).Unscaled();
}

void RewardAdButton::HideButton(bool animated) {
  button().SetInteractable(false);
  Tweens::Kill(node());
  if (!animated) return node().transform().SetLocalScale(Vec2(0));
  node().transform().SetLocalScale(Vec2(1));
  Tweens::Scale(node(), 0, SCALE_SECONDS).Unscaled();
}

void RewardAdButton::TryShowButton() {
  // A missing switch counts as enabled.
  const bool enabled = !enableRewardedAdButton || enableRewardedAdButton->Value();
  if (AdsController::IsRewardAdAvailable() && enabled) ShowButton();
}

void RewardAdButton::Start() {
  if (StateController::sessionCount() < minimumSessionCount()) {
    Log::Info("[RewardAdButton] Disabling rewarded ad button. Current session count : {}. Minimum : {}.",
              StateController::sessionCount(), minimumSessionCount());
    // Nothing here clears the flag again, so Update stays idle for the life of this component.
    _isDisabledForSession = true;
  }
  const auto [hours, minutes, seconds] = TimeHelper::GetHMSFromSeconds(timeUntilNextClaimTime());
  Log::Info("[RewardAdButton] Time until rewarded ad is available:{}:{}:{}", hours, minutes, seconds);
  if (_adUI) _adUI->SetActive(false);
  if (_freeUI) _freeUI->SetActive(true);
  // Hides without animation; Update then pops the button in once the ads adapter is ready.
  HideButton(false);
}

void RewardAdButton::Update() {
  const AdsController* ads = AdsController::instance();
  if (!ads || !ads->isAdapterInitialized() || _isDisabledForSession) return;
  // Comes before the check below, so a new period can show the button in the same frame. Testing
  // for a count above 0 avoids writing the save every frame.
  if (isClaimRefreshed() && numClaimed() > 0) SetNumClaimed(0);
  if (!isShown()) {
    if (numClaimed() < maxClaimCount()) TryShowButton();
    return;
  }
  // Claim already hides at the maximum; this catches a maximum that falls below the count, such as
  // 2 claimed when it drops to 1.
  if (numClaimed() > maxClaimCount()) HideButton(true);
}

void RewardAdButton::OnClick() {
  BaseButton::OnClick();
  // A hidden button pays nothing, however fast the taps come.
  if (!isShown()) return;
  AdCounterListener::ProgressWithFreeAd();
  Claim();
}

void RewardAdButton::Claim() {
  const int claimed = numClaimed() + 1;
  // Counted before the gems are paid, so a claim is used up even when there is no wallet.
  SetNumClaimed(claimed);
  // A claim at the very end of a period begins the next one.
  if (timeUntilNextClaimTime() <= 0) {
    // Only a claim made after the period is over moves its start. With a maximum of 3, a second
    // claim an hour later leaves the end where it was.
    SaveController::SetInt(REWARDED_AD_REFRESH_POINT, TimeController::GetEpochTime(), SaveLocation::LocalOnly);
    // Needs the start saved just above, as it is worked out from it. It is a snapshot, 86400 by
    // default, and does not count down.
    nextClaimTimeInSeconds() = timeUntilNextClaimTime();
  }
  Log::Info("[RewardAdButton] Claimed {} rewarded ads from trophy road. Max {}", claimed, maxClaimCount());
  if (CoinsController* wallet = CoinsController::instance()) {
    wallet->gems().Add(GetGemRewardValue(), "trophyroad_rewarded_ad");
    SoundManager::PlaySound("getcoins_2", false);
  } else {
    Log::Error("[RewardAdButton] No wallet: the gems are lost.");
  }
  // Hiding clears the interactable flag at once, so a further tap stops in OnClick.
  if (claimed >= maxClaimCount()) HideButton(true);
}

}  // namespace sv
