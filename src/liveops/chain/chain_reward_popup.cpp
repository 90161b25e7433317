/*
 * Runs a popup whose progress lives in the save: the next step to claim, the number of chains
 * completed and the time of the last completion. Show draws the steps at once, then asks for the
 * time and draws them again when it arrives. A step's claim event moves the save forward and turns
 * input off. Its animation event then redraws and turns input back on or, after the last step,
 * fills the bar and closes the popup. While the lock holds, Update runs the countdown, whose end
 * opens the chain in place.
 */
#include "liveops/chain/chain_reward_popup.h"

#include <cmath>

#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "economy/rewards/rewards_controller.h"
#include "engine/device/application.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "gamedata/backend/time_controller.h"
#include "gamedata/backend/time_loading_blocker.h"
#include "liveops/chain/chain_reward_display.h"
#include "liveops/chain/chain_rewards_list.h"
#include "liveops/notifications/notification_controller.h"
#include "liveops/pass/battle_pass_controller.h"
#include "liveops/rewards_helpers.h"
#include "run/level_controller.h"
#include "services/ads/ad_counter_listener.h"
#include "services/analytics/analytics_controller.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/sv_localization.h"

namespace sv {

SV_COMPONENT(ChainRewardPopup);

namespace {

// Seconds of real time that the full bar stays in view before the popup hides.
constexpr float CLOSE_DELAY = 0.5f;

// A variable that is not set counts as 0. Without a reset duration the chain opens again one
// second after its completion, and without a claims trigger the first claim already asks for the
// notification permission.
int Value(const std::shared_ptr<IntVariable>& variable) { return variable ? variable->Value() : 0; }

}  // namespace

void ChainRewardPopup::Describe(Fields& fields) {
  SimplePopup::Describe(fields);
  fields("canvasGroup", _canvasGroup);
  fields("list", _list);
  // The order is that of the steps: entry i shows step i. A null entry is skipped, but still
  // counts in the length that the bar divides by.
  fields("displays", _displays);
  fields("progressFill", _progressFill);
  fields("progressCurve", _progressCurve);
  fields("confettiParent", _confettiParent);
  fields("numClaimsNotificationTrigger", _numClaimsNotificationTrigger);
  fields("resetBlocker", _resetBlocker);
  fields("resetText", _resetText);
  fields("resetDuration", _resetDuration);
  fields("timeLoadingBlocker", _timeLoadingBlocker);
  fields("timeText", _timeText);
  fields("timeButton", _timeButton);
  fields("resetTimeVariable", _resetTimeVariable);
  fields("progressVariable", _progressVariable);
  fields.Action("OpenAdCounterPopup", [this] { OpenAdCounterPopup(); });
}

// This subscription lasts until OnDestroy, so it also fires while the popup is closed;
// OnPauseChanged checks for that.
void ChainRewardPopup::OnCreate() { Application::pauseChanged().Subscribe(this, &ChainRewardPopup::OnPauseChanged); }

void ChainRewardPopup::OnDestroy() {
  Application::pauseChanged().Unsubscribe(this);
  // The tween's callback writes to this object, so the tween must not outlive it.
  _countUp.Kill();
  SimplePopup::OnDestroy();
}

void ChainRewardPopup::OnEnable() {
  // Left set by a completed chain, this would make the next chain's first claim close the popup.
  _closePopupOnAnimationComplete = false;
  for (const Ref<ChainRewardDisplay>& display : _displays) {
    if (!display) continue;
    display->EventClaimReward.Subscribe(this, &ChainRewardPopup::OnClaimReward);
    display->EventClaimAnimationComplete.Subscribe(this, &ChainRewardPopup::OnClaimAnimationComplete);
  }
}

void ChainRewardPopup::OnDisable() {
  SimplePopup::OnDisable();
  for (const Ref<ChainRewardDisplay>& display : _displays) {
    if (!display) continue;
    display->EventClaimReward.Unsubscribe(this);
    display->EventClaimAnimationComplete.Unsubscribe(this);
  }
}

void ChainRewardPopup::Show() {
  _onClose = {};
  // The last claim of a chain leaves input off, so an opening has to turn it on again.
  SetInteractable(true);
  UpdateDisplay(false);
  if (_timeLoadingBlocker) {
    // The time may arrive after the popup is gone, hence the check of the reference before the
    // call.
    _timeLoadingBlocker->LoadTime([self = Ref<ChainRewardPopup>(this)](int time) {
      if (self) self->OnTimeLoad(time);
    });
  } else {
    Log::Error("[ChainRewardPopup] No time loader: the chain opens by the device's clock");
    UpdateBlocker();
  }
  OpenPopup("chain_rewards_main");
  StartAnimations();
  std::vector<ScarvaleAnalyticsTracker::ChainReward> rewards;
  for (const Ref<ChainRewardDisplay>& display : _displays) {
    if (!display) continue;
    auto [type, amount] = display->GetAnalyticsReward();
    rewards.push_back({std::move(type), amount});
  }
  AnalyticsController::tracker().TrackChainScreenShown(rewards, _timesCompleted);
}

void ChainRewardPopup::UpdateDisplay(bool animate) {
  if (!LevelController::instance()) return Log::Error("LevelController instance is null");
  if (!_list || _displays.empty()) return Log::Error("[ChainRewardPopup] No rewards or no steps to show them on");
  const int timesCompleted = SaveController::GetInt(CHAIN_REWARD_TIMES_COMPLETED_KEY);
  const int claimIndex = SaveController::GetInt(CHAIN_REWARD_CLAIM_INDEX_KEY);
  // With five displays and index 2 the share is 0.4. The number of displays must equal NUM_STEPS,
  // by which OnClaimReward completes the chain, or the bar and the claims drift apart.
  const float target = static_cast<float>(claimIndex) / static_cast<float>(_displays.size());
  if (animate) {
    // Counts from _progress, the share drawn last, which is why that field is set at the end of
    // this method and not here.
    _countUp = CountUp(_progress, target, COUNTUP_DURATION);
  } else {
    if (_progressFill) _progressFill->SetFillAmount(_progressCurve.Evaluate(target));
    if (_progressVariable) _progressVariable->SetValue(std::to_string(RoundToInt(target * 100)));
  }
  const float multiplier = RewardsHelpers::CheckpointCoinMultiplier();
  const bool isPassActive = BattlePassController::IsBattlePassActive();
  // Under the lock the first step is next, but it is not to be claimed until the lock lets go.
  const bool isBlocked = IsBlocked();
  for (int i = 0; i < static_cast<int>(_displays.size()); ++i) {
    if (!_displays[i]) continue;
    int coins = 0, gems = 0;
    bool isFree = false;
    // An active pass makes coin steps pay their gems instead. Gem steps are free during the first
    // chain; coin steps leave isFree false.
    if (isPassActive || !_list->HasCoinsReward(i)) {
      gems = _list->GetGemReward(i);
      isFree = timesCompleted == 0;
    } else {
      const std::vector<int>& amounts = _list->GetCoinReward(i);
      // The amount moves on with the chains completed and then stays at the last one. With amounts
      // 100, 200 and 300 and five chains completed, the index is held at 2, so 300 times the
      // multiplier is paid, rounded down.
      coins = FloorToInt(multiplier * amounts[Clamp<int>(timesCompleted, 0, static_cast<int>(amounts.size()) - 1)]);
    }
    // With claim index 2, steps 0 and 1 are claimed, step 2 can be claimed unless the lock holds,
    // and the later ones are neither.
    _displays[i]->SetReward(i, coins, 0, 0, gems, std::nullopt, std::nullopt, 0, isFree, i < claimIndex,
                            i == claimIndex && !isBlocked);
  }
  _progress = target;
}

// Reads the save again on each call, because OnClaimReward changes the time there and leaves these
// two fields alone.
void ChainRewardPopup::ReadClaimTime() {
  _lastClaimTime = SaveController::GetInt(RewardsController::CHAIN_REWARDS_LAST_CLAIM_KEY);
  _nextClaimTime = SaturatingAdd(_lastClaimTime, Value(_resetDuration));
  if (!std::exchange(_hasReadClaimTime, true)) {
    Log::Info("[ChainRewardPopup] First update claim time: {} > {}", _lastClaimTime, _nextClaimTime);
  }
}

bool ChainRewardPopup::IsBlocked() {
  ReadClaimTime();
  // With a last claim at 1000 and a duration of 3600, the lock still holds at 4600 and lets go at
  // 4601. A negative current time, which UpdateTimerText treats as a failed load, keeps the chain
  // locked.
  return !(_nextClaimTime < TimeController::GetAnyEpochTime());
}

void ChainRewardPopup::UpdateBlocker() {
  ReadClaimTime();
  const int now = TimeController::GetAnyEpochTime();
  if (_nextClaimTime < now) {
    if (_resetBlocker) _resetBlocker->SetActive(false);
    _timesCompleted = SaveController::GetInt(CHAIN_REWARD_TIMES_COMPLETED_KEY);
    // Written once per chain: later calls find the key and keep the first time, until the last
    // claim deletes it.
    if (!SaveController::HasKey(CHAIN_REWARD_TIME_START_KEY)) {
      SaveController::SetInt(CHAIN_REWARD_TIME_START_KEY, now, SaveLocation::LocalAndCloud);
      Log::Info("[ChainRewardPopup] Starting block timer: {}", now);
    }
    return;
  }
  if (_timeButton) _timeButton->SetActive(false);
  if (_timeText) _timeText->SetActive(false);
  if (_resetBlocker) _resetBlocker->SetActive(true);
  UpdateTimerText();
  for (const Ref<ChainRewardDisplay>& display : _displays) {
    if (display) display->StopAllAnimations();
  }
}

void ChainRewardPopup::Update() {
  // The blocker's node doubles as the flag that a countdown is running.
  if (_resetBlocker && _resetBlocker->activeSelf()) UpdateTimerText();
}

void ChainRewardPopup::UpdateTimerText() {
  const int now = TimeController::GetAnyEpochTime();
  // Has to come before the countdown, which would otherwise be worked out from a negative time.
  if (now < 0) {
    if (_resetText) _resetText->SetText(SVLocalization::GetTranslation("TIME_LOAD_FAIL"));
    return;
  }
  if (_nextClaimTime < now) {
    // The lock has run out while the popup is open. The blocker goes first, then the redraw makes
    // step 1 claimable, and the animations start on the redrawn steps.
    UpdateBlocker();
    UpdateDisplay(false);
    StartAnimations();
    return;
  }
  if (_resetTimeVariable) {
    _resetTimeVariable->SetValue(TimeHelper::GetHMSStringFromSeconds(_nextClaimTime - now, true, true, true, true));
  }
}

// The time passed in is not used: both calls read the clock through TimeController.
void ChainRewardPopup::OnTimeLoad(int /*epochTime*/) {
  UpdateBlocker();
  UpdateDisplay(false);
  Log::Info("[ChainRewardPopup] Show: {} > {}", _lastClaimTime, _nextClaimTime);
}

void ChainRewardPopup::OnPauseChanged(bool isPaused) {
  // Time goes on while the application is paused, so an open popup loads it again on return.
  if (isPaused || !isOpen() || !_timeLoadingBlocker) return;
  _timeLoadingBlocker->LoadTime([self = Ref<ChainRewardPopup>(this)](int time) {
    if (self) self->OnTimeLoad(time);
  });
}

void ChainRewardPopup::StartAnimations() {
  const bool isOpen = !IsBlocked();
  for (const Ref<ChainRewardDisplay>& display : _displays) {
    if (!display) continue;
    if (isOpen) {
      display->StartAllAnimations();
    } else {
      display->StopAllAnimations();
    }
  }
}

// Runs once a step has paid. From index 3 it saves 4 and the chain goes on; from index 4 it
// reaches 5, which completes the chain and puts the index back to 0.
void ChainRewardPopup::OnClaimReward(ChainRewardDisplay& /*display*/) {
  const int claimed = SaveController::GetInt(CHAIN_REWARD_CLAIM_INDEX_KEY) + 1;
  if (claimed < ChainRewardsList::NUM_STEPS) {
    SaveController::SetInt(CHAIN_REWARD_CLAIM_INDEX_KEY, claimed, SaveLocation::LocalAndCloud);
  } else {
    const int now = TimeController::GetAnyEpochTime();
    SaveController::SetAddInt(CHAIN_REWARD_TIMES_COMPLETED_KEY, 1, 0, SaveLocation::LocalAndCloud);
    SaveController::SetInt(CHAIN_REWARD_CLAIM_INDEX_KEY, 0, SaveLocation::LocalAndCloud);
    SaveController::DeleteKey(CHAIN_REWARD_TIME_START_KEY);
    // This time starts the lock: ReadClaimTime adds the reset duration to it.
    SaveController::SetInt(RewardsController::CHAIN_REWARDS_LAST_CLAIM_KEY, now, SaveLocation::LocalAndCloud);
    // Lets SendChainRewardsReadyAnalytics report once more after the lock ends.
    SaveController::SetInt(CHAIN_REWARD_READY_KEY, 1, SaveLocation::LocalAndCloud);
    Log::Info("[ChainRewardPopup] Claimed last reward: {}", claimed);
    Log::Info("[ChainRewardPopup] Time: {}", now);
    _closePopupOnAnimationComplete = true;
  }
  if (claimed >= Value(_numClaimsNotificationTrigger)) {
    if (NotificationController* notifications = NotificationController::instance()) {
      notifications->RequestPermissions();
    }
  }
  // Blocks further claims until OnClaimAnimationComplete, or the next Show, turns input on again.
  SetInteractable(false);
}

void ChainRewardPopup::OnClaimAnimationComplete(ChainRewardDisplay& /*display*/) {
  // The save already stands at step 1 of the next chain, so a redraw here would empty the bar that
  // is about to fill.
  if (_closePopupOnAnimationComplete) {
    StartRoutine(CloseAfterCountUp());
    return;
  }
  UpdateDisplay(true);
  SetInteractable(true);
}

Routine ChainRewardPopup::CloseAfterCountUp() {
  SetInteractable(false);
  // After four of five claims _progress is 0.8, so the bar runs from there to full.
  _countUp = CountUp(_progress, 1, COUNTUP_DURATION);
  co_await _countUp;
  co_await RealSeconds(CLOSE_DELAY);
  Hide();
}

// The caller must keep the result in _countUp, or the Kill here and the one in OnDestroy cannot
// reach it. Unscaled time lets the bar move while game time stands still.
Tweener ChainRewardPopup::CountUp(float from, float to, float seconds) {
  _countUp.Kill();
  return Tweens::Value(*this, from, to, seconds,
                       [this](float progress) {
                         if (_progressFill) _progressFill->SetFillAmount(_progressCurve.Evaluate(progress));
                         SetProgressText(progress);
                       })
      .Unscaled();
}

void ChainRewardPopup::SetProgressText(float progress) {
  // Rounded down, so that a bar at 0.999 reads 99 and not yet 100.
  if (_progressVariable) _progressVariable->SetValue(std::to_string(FloorToInt(progress * 100)));
}

void ChainRewardPopup::SetInteractable(bool isInteractable) {
  if (_canvasGroup) _canvasGroup->SetInteractable(isInteractable);
}

void ChainRewardPopup::SendChainRewardsReadyAnalytics() {
  // A save without the key reads as 1, so the first chain is reported too.
  if (IsBlocked() || SaveController::GetInt(CHAIN_REWARD_READY_KEY, 1) != 1) return;
  AnalyticsController::tracker().TrackChainAdsReady();
  SaveController::SetInt(CHAIN_REWARD_READY_KEY, 0, SaveLocation::LocalAndCloud);
}

void ChainRewardPopup::PlayConfetti() { RewardsHelpers::PlayConfetti(_confettiParent.get(), "firework_1"); }

void ChainRewardPopup::OpenAdCounterPopup() {
  if (AdCounterListener* listener = AdCounterListener::instance()) {
    listener->ShowAdCounterPopup();
  } else {
    Log::Warning("[ChainRewardPopup] No ad counter to show");
  }
}

void ChainRewardPopup::OnHideAnimationComplete() {
  SimplePopup::OnHideAnimationComplete();
  if (_confettiParent) _confettiParent->SetActive(false);
}

}  // namespace sv
