/*
 * Polls once a second whether a login reward can be claimed, and switches the badge node to match.
 * A routine begun by Start, and again by later enables, drives CheckState, which compares the
 * saved time of the last claim plus the list's window with the current time. A flag in the save
 * keeps the analytics report from going out again at the next check. A click opens the popup
 * whether or not a reward is due.
 */
#include "liveops/daily/daily_reward_button.h"

#include "core/save/save_controller.h"
#include "economy/rewards/reward.h"
#include "economy/rewards/rewards_controller.h"
#include "engine/prelude.h"
#include "engine/ui/controls/button.h"
#include "gamedata/backend/time_controller.h"
#include "liveops/daily/daily_popup.h"
#include "liveops/daily/daily_rewards_list.h"
#include "services/analytics/analytics_controller.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(DailyRewardButton);

void DailyRewardButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("violator", _violator);
  fields("loadingOverlay", _loadingOverlay);
}

void DailyRewardButton::Start() {
  BaseButton::Start();
  // Until this is set OnEnable leaves the routine alone, so an enable that comes before Start does
  // not lead to two routines.
  _isInitialized = true;
  StartRoutine(CheckEverySecond());
}

void DailyRewardButton::OnEnable() {
  BaseButton::OnEnable();
  // The routine ends whenever the hub hides the button.
  if (_isInitialized) StartRoutine(CheckEverySecond());
}

Routine DailyRewardButton::CheckEverySecond() {
  while (true) {
    // The wait comes first: after each start a full interval passes before the routine's first
    // check.
    co_await Seconds(CHECK_SECONDS);
    CheckState();
  }
}

void DailyRewardButton::CheckState() {
  // Done ahead of the list lookup, so the overlay goes and the button can be pressed even while
  // there is no list.
  if (_loadingOverlay && _loadingOverlay->activeSelf()) _loadingOverlay->SetActive(false);
  button().SetInteractable(true);
  const RewardsController* rewards = RewardsController::instance();
  const DailyRewardsList* list = rewards ? rewards->dailyRewards().get() : nullptr;
  if (!list) return Log::Warning("[DailyRewardButton] No daily reward list");
  const int64_t lastClaim = SaveController::GetInt(RewardsController::DAILY_REWARD_LAST_CLAIM_KEY);
  // The comparison is strict: with a claim at 1000000 and a window of 84600 seconds, 1084600 is
  // not due yet and 1084601 is.
  const bool isDue = lastClaim + list->secondsBetweenClaims < TimeController::GetAnyEpochTime();
  if (_violator) _violator->SetActive(isDue);
  if (!isDue || SaveController::GetInt(RewardsController::DAILY_REWARD_CLAIMABLE_KEY) != 0) return;
  const DailyReward* today = list->GetTodayReward();
  if (today) {
    const auto weapon = today->GetWeaponReward();
    const auto cosmetic = today->GetCosmeticReward();
    // The index counts from 0 and the report from 1: index 3 is sent as day 4.
    AnalyticsController::tracker().TrackDailyRewardAvailable(
        Reward::GetAnalyticsRewardType(weapon ? &*weapon : nullptr, cosmetic ? &*cosmetic : nullptr), today->coinReward,
        list->GetTodayIndex() + 1);
  }
  // Set even when today has no reward to report, so that later checks stop at the flag.
  SaveController::SetInt(RewardsController::DAILY_REWARD_CLAIMABLE_KEY, 1, SaveLocation::LocalAndCloud);
}

void DailyRewardButton::OnClick() {
  BaseButton::OnClick();
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<DailyPopup> popup = popups ? popups->dailyPopup() : nullptr;
  if (!popup) return Log::Error("[DailyRewardButton] No daily popup to open");
  popup->Show();
}

}  // namespace sv
