/*
 * Shows a page of daily rewards, pays the one that is due and counts down to the next. Show loads
 * the time; UpdateRewards turns it and the save into the reward to claim, which a tap takes and
 * hands to Grant. Grant pays, then saves the claim, and last shows what was paid, with a redraw
 * from the save to follow. The saved count of days runs on past the page's length, so pages and
 * rows are found by division.
 */
#include "liveops/daily/daily_popup.h"

#include "core/save/save_controller.h"
#include "economy/coins_controller.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/rewards/items_obtained_popup.h"
#include "economy/rewards/rewards_controller.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "gamedata/backend/time_controller.h"
#include "gamedata/backend/time_loading_blocker.h"
#include "garage/model/inventory.h"
#include "liveops/daily/daily_reward_display.h"
#include "liveops/daily/daily_rewards_list.h"
#include "liveops/rewards_helpers.h"
#include "services/analytics/analytics_controller.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

SV_COMPONENT(DailyPopup);

namespace {

// Names the source in the coin and gem additions and in the weapon's report.
constexpr std::string_view PLACEMENT = "dailyreward";
constexpr std::string_view TIME_COLOR = "<color=#6DEC44>";
constexpr std::string_view TIME_COLOR_END = "</color>";

// The total over all pages, so the next day to claim is this plus one.
int ClaimedDays() { return SaveController::GetInt(RewardsController::DAILY_REWARD_DAY_CLAIMED_KEY); }
int LastClaim() { return SaveController::GetInt(RewardsController::DAILY_REWARD_LAST_CLAIM_KEY); }

}  // namespace

void DailyPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("displays", _displays);
  fields("timeLeftText", _timeLeftText);
  fields("timeLeftVariable", _timeLeftVariable);
  fields("loadingBlocker", _loadingBlocker);
  fields("confettiParent", _confettiParent);
  fields.Action("TapAnywhereAction", [this] { TapAnywhereAction(); });
}

const DailyRewardsList* DailyPopup::list() const {
  const RewardsController* rewards = RewardsController::instance();
  // The list stays the controller's; callers must allow for null.
  return rewards ? rewards->dailyRewards().get() : nullptr;
}

void DailyPopup::Show(std::function<void()> onClose) {
  _onClose = std::move(onClose);
  if (_timeLeftVariable) _timeLeftVariable->SetValue(fmt::format("{}--:--:--{}", TIME_COLOR, TIME_COLOR_END));
  if (_timeLeftText) _timeLeftText->SetText(SVLocalization::GetTranslation("DAILY_TIME_NEXT_REWARD"));
  // Without this wait, a tap made just as the popup opens could claim or close at once.
  _canInteractTime = Time::unscaledTime() + CANT_INTERACT_TIME;
  if (_loadingBlocker) {
    _loadingBlocker->LoadTime([self = Ref<DailyPopup>(this)](int time) {
      if (self) self->UpdateRewards(time);
    });
  } else {
    Log::Error("[DailyPopup] No time loader: nothing can be claimed");
  }
  OpenPopup("daily_reward_main");
}

void DailyPopup::UpdateRewards(int timeEpoch) {
  const DailyRewardsList* rewards = list();
  const int claimed = ClaimedDays();
  // Added in 64 bits, as the sum could overflow an int. With a last claim at 1000 and 86400
  // seconds between claims, the reward is due from 87401 on.
  const bool isClaimable = rewards && int64_t{LastClaim()} + rewards->secondsBetweenClaims < timeEpoch;
  _isClaimed = !isClaimable;
  if (isClaimable && _timeLeftText) {
    _timeLeftText->SetText(SVLocalization::GetTranslation("CLAIM_REWARD_NOW"));
    _timeLeftText->node().SetActive(true);
  }
  _playerDayNumber = claimed + 1;
  _rewardToClaim = isClaimable ? rewards->GetReward(claimed + 1) : nullptr;
  UpdateDisplay();
  // Counted from 0: the day to claim while one is due, else the day claimed last.
  const int today = isClaimable ? claimed : claimed - 1;
  const int length = numDays();
  // The division below needs a length above 0.
  if (length == 0) return;
  // The remainder of today by the length. With seven days to a page and 7 claimed, a due reward
  // gives today 7 and row 0; otherwise today is 6 and so is the row. With nothing claimed and
  // nothing due the row is -1, which marks no day.
  const int row = today - length * (today / length);
  for (int i = 0; i < length; ++i) {
    if (_displays[i]) _displays[i]->SetIsToday(i == row);
  }
}

void DailyPopup::UpdateDisplay() {
  const DailyRewardsList* rewards = list();
  const int length = numDays();
  if (!rewards || length == 0) return Log::Error("[DailyPopup] No reward list or no days to show it on");
  const int claimed = ClaimedDays();
  // The first day of the page that holds the last claimed day. With seven to a page, 7 claimed
  // gives 1 and 8 claimed gives 8. With none claimed, -1 / 7 is cut to 0, so the page starts at 1.
  int start = length * ((claimed - 1) / length) + 1;
  const int now = TimeController::GetAnyEpochTime();
  // A fully claimed page gives way to the next once a reward is due: 7 claimed moves the start
  // from 1 to 8. With 0 claimed the remainder is 0 as well, and the key check then keeps a player
  // who has no saved claim on day 1.
  if (now > 0 && SaveController::HasKey(RewardsController::DAILY_REWARD_LAST_CLAIM_KEY) &&
      int64_t{LastClaim()} + rewards->secondsBetweenClaims < now && claimed % length == 0) {
    start += length;
  }
  _pageStart = start;
  const std::vector<const DailyReward*> page = rewards->GetDailyRewards(start, length);
  for (int i = 0; i < length && i < static_cast<int>(page.size()); ++i) {
    // With 9 claimed and a page from day 8, days 8 and 9 are ticked.
    if (_displays[i]) _displays[i]->SetReward(*page[i], i, start + i, claimed >= start + i);
  }
}

void DailyPopup::Update() {
  // While a reward is due the text invites the claim, and the countdown must not write over it.
  if (!_isClaimed || !_timeLeftText) return;
  const DailyRewardsList* rewards = list();
  if (!rewards) return;
  const int left = SaturatingAdd(LastClaim(), rewards->secondsBetweenClaims) - TimeHelper::GetSecondsEpoch();
  if (_timeLeftVariable) {
    _timeLeftVariable->SetValue(fmt::format(
        "{}{}{}", TIME_COLOR, TimeHelper::GetHMSStringFromSeconds(left, true, true, true, true), TIME_COLOR_END));
  }
  _timeLeftText->SetText(SVLocalization::GetTranslation("DAILY_TIME_NEXT_REWARD"));
  _timeLeftText->node().SetActive(left > 0);
  if (left <= 0) UpdateDisplay();
}

void DailyPopup::TapAnywhereAction() {
  if (Time::unscaledTime() < _canInteractTime) return;
  // Until the time is loaded it is not known whether a reward is due, so a tap just closes the
  // popup.
  if (!_loadingBlocker || !_loadingBlocker->isLoaded()) {
    HideConfetti();
    return ClosePopup();
  }
  if (_isClaimed || !_rewardToClaim) return Hide();
  // Taken before paying, so that a tap that comes before the list of what was paid closes the popup instead.
  const DailyReward& reward = *std::exchange(_rewardToClaim, nullptr);
  _isClaimed = true;
  Grant(reward);
}

// UpdateRewards must have run before, as the reports use the day number it set. The kinds of
// reward are handled apart: a day may pay several, and a weapon that cannot be found does not stop
// the rest.
void DailyPopup::Grant(const DailyReward& reward) {
  const int coins = RoundToInt(RewardsHelpers::FirstRowCoinMultiplier() * reward.coinReward);
  ScarvaleAnalyticsTracker& tracker = AnalyticsController::tracker();
  if (const auto weapon = reward.GetWeaponReward()) {
    if (const auto variable = WeaponController::GetWeapon(weapon->weaponIndex)) {
      const auto owned = std::make_shared<Weapon>(*variable, reward.weaponLevel, true);
      Inventory::activeInventory().AddToInventory(owned);
      tracker.TrackHexPartUnlocked(variable->unlocalizedItemName, PLACEMENT, owned->tierNumber(), owned->power());
      tracker.TrackDailyRewardGained(variable->unlocalizedItemName, 1, _playerDayNumber);
    } else {
      Log::Error("[DailyPopup] There is no weapon of kind {} to give", weapon->weaponIndex);
    }
  }
  if (const auto cosmetic = reward.GetCosmeticReward()) {
    if (const Ref<CosmeticLoader> loader = CosmeticLoader::instance())
      loader->AddCosmetic(cosmetic->type, cosmetic->id);
    tracker.TrackDailyRewardGained(cosmetic->id, 1, _playerDayNumber);
  }
  CoinsController* wallet = CoinsController::instance();
  if (coins > 0 && wallet) {
    wallet->coins().Add(coins, PLACEMENT);
    tracker.TrackDailyRewardGained("gold", coins, _playerDayNumber);
  }
  if (reward.gemReward > 0 && wallet) {
    wallet->gems().Add(reward.gemReward, PLACEMENT);
    tracker.TrackDailyRewardGained("gems", reward.gemReward, _playerDayNumber);
  }
  PlayConfetti();
  // The claim must be saved before ShowObtained, which may redraw at once: from the old values
  // UpdateRewards would find the same day due again.
  SaveController::SetAddInt(RewardsController::DAILY_REWARD_DAY_CLAIMED_KEY, 1, 0, SaveLocation::LocalAndCloud);
  SaveController::SetInt(RewardsController::DAILY_REWARD_LAST_CLAIM_KEY, TimeController::GetAnyEpochTime(),
                         SaveLocation::LocalAndCloud);
  SaveController::SetInt(RewardsController::DAILY_REWARD_CLAIMABLE_KEY, 0, SaveLocation::LocalAndCloud);
  ShowObtained(reward, coins);
}

void DailyPopup::ShowObtained(const DailyReward& reward, int coins) {
  const Ref<DailyPopup> self = this;
  // May run after the popup is gone, hence the check. UpdateRewards takes the new claim from the
  // save, so the countdown resumes and the mark for today is set again.
  const auto redraw = [self] {
    if (!self) return;
    self->UpdateDisplay();
    self->UpdateRewards(TimeController::GetAnyEpochTime());
  };
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<ItemsObtainedPopup> obtained = popups ? popups->itemsObtainedPopup() : nullptr;
  // The reward is paid and saved by now, so without this popup just the list of items is lost and
  // the page is redrawn directly.
  if (!obtained) {
    Log::Error("[DailyPopup] No popup to show what the day paid");
    return redraw();
  }
  ItemsObtainedPopup::ObtainedList shown{
      .weapon = reward.weapon, .weaponLevel = reward.weaponLevel, .coins = coins, .gems = reward.gemReward};
  if (const auto cosmetic = reward.GetCosmeticReward()) {
    // Without a loader the list is still shown, but leaves out the cosmetic.
    if (const Ref<CosmeticLoader> loader = CosmeticLoader::instance()) {
      shown.cosmetic = loader->GetCosmeticItem(cosmetic->type, cosmetic->id);
    }
  }
  obtained->Show(shown, redraw);
}

void DailyPopup::PlayConfetti() { RewardsHelpers::PlayConfetti(_confettiParent.get(), "getcoins_2"); }

void DailyPopup::HideConfetti() {
  if (_confettiParent) _confettiParent->SetActive(false);
}

void DailyPopup::Hide() {
  // Repeated here because Hide is public and can be called without going through a tap.
  if (Time::unscaledTime() < _canInteractTime) return;
  HideConfetti();
  ClosePopup();
}

}  // namespace sv
