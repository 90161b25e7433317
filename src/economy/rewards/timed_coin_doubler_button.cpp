/*
 * Runs the button that starts the coin doubler and shows its countdown. `CheckState` derives the
 * state and the visible parts from the saved start time and the saved free flag. A tap on an idle
 * button goes through the lesson, then the free start or a rewarded ad, and ends in `StartTimer`,
 * which calls `CheckState` again. `Update` does the same when the countdown reaches 0.
 */
#include "economy/rewards/timed_coin_doubler_button.h"

#include "core/save/save_controller.h"
#include "economy/rewards/rewards_controller.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "gamedata/backend/time_helper.h"
#include "services/ads/ads_controller.h"
#include "ui/tutorials/tutorial_conditions.h"

namespace sv {

SV_COMPONENT(TimedCoinDoublerButton);

namespace {

// Without a controller this gives -1, the same as when no doubler was started.
int TimeLeft() {
  const RewardsController* rewards = RewardsController::instance();
  return rewards ? rewards->GetTimedCoinDoublerTimeLeft() : -1;
}

}  // namespace

void TimedCoinDoublerButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("clickInfo", _clickInfo);
  fields("timerText", _timerText);
  fields("violator", _violator);
  fields("adIcon", _adIcon);
  fields("tutorial", _tutorial);
}

void TimedCoinDoublerButton::OnEnable() {
  BaseButton::OnEnable();
  if (!_isInitialized) CheckState();
}

void TimedCoinDoublerButton::Start() {
  BaseButton::Start();
  CheckState();
  _isInitialized = true;
}

void TimedCoinDoublerButton::CheckState() {
  RewardsController* rewards = RewardsController::instance();
  if (!rewards) return Log::Warning("[TimedCoinDoublerButton] No rewards controller to keep the doubler.");
  // Deletes the key of an expired period first, since the controller counts a doubler as active
  // for as long as the key is there. The next read then gives -1 and takes the idle branch.
  if (rewards->GetTimedCoinDoublerTimeLeft() == 0) rewards->EndTimedCoinDoubler();
  if (rewards->GetTimedCoinDoublerTimeLeft() <= 0) {
    _state = State::NotStarted;
    if (_timerText) _timerText->node().SetActive(false);
    if (_violator) _violator->SetActive(true);
    // An unset key reads as 0, so a new player has the free start.
    _isFree = SaveController::GetInt(RewardsController::TIMED_COIN_DOUBLER_FREE_KEY) == 0;
    if (_adIcon) _adIcon->SetActive(!_isFree);
    // With no free start and no ad ready, a tap could start nothing, so the whole button is
    // hidden.
    if (!_isFree && !AdsController::IsRewardAdAvailable()) node().SetActive(false);
    return;
  }
  _state = State::Active;
  if (_timerText) _timerText->node().SetActive(true);
  if (_violator) _violator->SetActive(false);
  if (_adIcon) _adIcon->SetActive(false);
}

void TimedCoinDoublerButton::Update() {
  if (_state != State::Active) return;
  const int left = TimeLeft();
  // `CheckState` leaves the active state, so this happens once per period.
  if (left == 0) return CheckState();
  if (_timerText) _timerText->SetText(TimeHelper::GetHMSStringFromSeconds(left, false, true, false, true));
}

void TimedCoinDoublerButton::OnClick() {
  BaseButton::OnClick();
  // Before the first `CheckState` the state is `None`, and a tap does neither.
  if (_state == State::Active) {
    if (!_clickInfo.empty()) ModalPopup::ShowPopupSequence(_clickInfo, {});
  } else if (_state == State::NotStarted) {
    TryStartTimer();
  }
}

void TimedCoinDoublerButton::TryStartTimer() {
  if (!_tutorial) {
    Log::Warning("[TimedCoinDoublerButton] No lesson to show first.");
    return ShowAdOrStartTimer();
  }
  if (_tutorial->IsKeySet()) return ShowAdOrStartTimer();
  _tutorial->ForceShowPopup({});
}

void TimedCoinDoublerButton::ShowAdOrStartTimer() {
  if (_isFree) {
    // The free start is spent before the timer starts, and goes to the cloud as well, while the
    // start time stays on the device.
    SaveController::SetInt(RewardsController::TIMED_COIN_DOUBLER_FREE_KEY, 1, SaveLocation::LocalAndCloud);
    return StartTimer();
  }
  // Subscribed before the ad is shown, so that an immediate answer is not missed.
  AdsController::EventRewardAdSuccess().Subscribe(this, &TimedCoinDoublerButton::OnRewardAdSuccess);
  AdsController::EventRewardAdFail().Subscribe(this, &TimedCoinDoublerButton::OnRewardAdFail);
  AdsController::ShowRewardAd(AD_PLACEMENT, true);
}

void TimedCoinDoublerButton::OnRewardAdSuccess() {
  UnsubscribeFromAds();
  StartTimer();
}

void TimedCoinDoublerButton::OnRewardAdFail() { UnsubscribeFromAds(); }

// Either result drops both subscriptions. The events are static and carry no placement here, so
// one left behind would start the doubler on another ad's success.
void TimedCoinDoublerButton::UnsubscribeFromAds() {
  AdsController::EventRewardAdSuccess().Unsubscribe(this);
  AdsController::EventRewardAdFail().Unsubscribe(this);
}

void TimedCoinDoublerButton::StartTimer() {
  if (RewardsController* rewards = RewardsController::instance()) rewards->StartTimedCoinDoubler();
  CheckState();
}

}  // namespace sv
