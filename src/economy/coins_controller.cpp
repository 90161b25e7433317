/*
 * Keeps the currency balances and works out what the current run has earned. Coins paid by the
 * level pile up during the run, and the first end state freezes how far the run came. Each
 * question about earnings takes a new tally from the level, state and rewards controllers, and
 * GetSessionEarnedCoins then applies the minimum, the bonuses and the multiplier, in that order.
 * Apart from the tutorial's payout, these methods only report the sum and leave the balances
 * alone. Initialize has to run first, or neither the frozen progress nor the change events work.
 */
#include "economy/coins_controller.h"

#include "core/controllers/state_controller.h"
#include "core/helpers/number_format.h"
#include "core/json.h"
#include "core/save/save_controller.h"
#include "core/startup/build_info.h"
#include "core/tunables/variables.h"
#include "economy/rewards/rewards_controller.h"
#include "economy/run_tally.h"
#include "engine/prelude.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/levels/level_goal.h"
#include "run/progress/streaks.h"
#include "services/store/iap_popup.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {
namespace {

constexpr float MAX_MINIMUM_REWARD_FACTOR = 1.1f;

// Needs a LevelController with a level selected, because both are dereferenced. TallyRun copes
// without a controller, but the bonus methods that come through here don't.
const GameLevel& SelectedLevel() { return *LevelController::instance()->selectedGameLevel; }

std::string BalanceInSnapshot(const Json& snapshot, CurrencyType type) {
  const Json* record = FindMember(snapshot, CurrencyTypeExtensions::GetKey(type));
  // A snapshot without this currency, or without its value, shows a balance of 0.
  const int balance = record ? Member<int>(*record, "value").value_or(0) : 0;
  return CurrencyTypeExtensions::GetSpriteString(type) + ToCommaString(balance);
}

}  // namespace

SV_COMPONENT(CoinsController);

std::string CoinsController::GetCurrencySaveSummary(const Json& node) {
  return BalanceInSnapshot(node, CurrencyType::Coin) + "   " + BalanceInSnapshot(node, CurrencyType::Gem);
}

void CoinsController::Describe(Fields& fields) {
  fields("distanceReward", _distanceReward);
  fields("coinsPerZombieKill", _coinsPerZombieKill);
  fields("onboardingLevelMinCoinReward", _onboardingLevelMinCoinReward);
  fields("minLevelCoinReward", _minLevelCoinReward);
  fields("coinSprite", coinSprite);
  fields("gemSprite", gemSprite);
  fields("eventCoinSprite", eventCoinSprite);
}

void CoinsController::Initialize() {
  StateController::OnStateChange().Subscribe(
      this, [this](StateController::State state) { OnStateChange(static_cast<int>(state)); });
  _coins.EventChanged.Subscribe(this, [this] { EventCoinsChange.Raise(); });
  _gems.EventChanged.Subscribe(this, [this] { EventGemsChange.Raise(); });
  _eventCoins.EventChanged.Subscribe(this, [this] { EventEventCoinsChange.Raise(); });
}

CurrencyTracker* CoinsController::GetCurrency(CurrencyType type) {
  for (CurrencyTracker* tracker : {&_coins, &_gems, &_eventCoins}) {
    if (tracker->type() == type) return tracker;
  }
  return nullptr;
}

CurrencyTracker& CoinsController::activeCoins() {
  // Chosen at the first call and then kept: a later change of event mode has no effect on it, and
  // only SetActiveCoins replaces it.
  if (!_activeCoins) _activeCoins = StateController::isEventMode() ? &_eventCoins : &_coins;
  return *_activeCoins;
}

std::string CoinsController::activeCurrencySpriteString() {
  const CurrencyType type = activeCoins().type();
  // Gems can be active only after SetActiveCoins has picked them; the label then gets no sprite.
  return type == CurrencyType::Gem ? "" : CurrencyTypeExtensions::GetSpriteString(type);
}

bool CoinsController::CanAffordGems(int gemCost, bool showPopupIfNotAffordable,
                                    std::function<void()> toCallOnPopupClose) {
  // A price equal to the balance is affordable. The callback runs neither here nor when no popup
  // was asked for, so a caller can't rely on it to continue.
  if (_gems.Get() >= gemCost) return true;
  if (showPopupIfNotAffordable) ShowCantAffordGemsPopup(gemCost, std::move(toCallOnPopupClose));
  return false;
}

void CoinsController::ShowCantAffordGemsPopup(int /*gemCost*/, std::function<void()> toCallOnPopupClose) {
  if (BuildInfo::info().shopCoreEnabled) {
    const auto store = PopupController::instance()->iapPopup();
    // The callback is moved away only on the path that returns, so it is still whole for the text
    // popup below when there is no store.
    if (store) return store->Show(std::string(IAPPopup::GEM_PACKS_ID), std::move(toCallOnPopupClose));
    Log::Error("[CoinsController] No store to sell gems in.");
  }
  PopupController::instance()->genericTextPopup()->Show(SVLocalization::GetTranslation("NOT_ENOUGH_GEMS"),
                                                        SVLocalization::GetTranslation("WATCH_ADS_GEMS"),
                                                        std::move(toCallOnPopupClose));
}

bool CoinsController::IsCoinMagnetActive() const { return SaveController::GetInt(COIN_MAGNET_KEY) == 1; }

void CoinsController::SetCoinMagnetActive() { SaveController::SetInt(COIN_MAGNET_KEY, 1, SaveLocation::LocalAndCloud); }

void CoinsController::AddRewardCoins(int addCoins, RewardCoinSource /*source*/) {
  if (StateController::instance()->gameState != StateController::State::GameRunning) return;
  // Saturates, so a very large sum stays at the limit and doesn't wrap to a negative one.
  _rewardCoins = SaturatingAdd(_rewardCoins, addCoins);
}

void CoinsController::OnStateChange(int state) {
  const auto current = static_cast<StateController::State>(state);
  LevelController* levels = LevelController::instance();
  if (current == StateController::State::GameRunning) {
    // A run that starts or resumes drops the frozen progress, so that its next end is measured
    // afresh.
    _completionAtEnd.reset();
  } else if (levels &&
             (current == StateController::State::GameOver || current == StateController::State::GameCompleted)) {
    // The first end state wins: if GameCompleted follows GameOver without a return to GameRunning,
    // the earlier figure stays.
    if (!_completionAtEnd) _completionAtEnd = levels->ComputeAbsoluteLevelCompletionProgress();
  }
}

// Built anew at each call, so two calls can differ while the run goes on. Where a controller is
// absent, its fields keep the defaults of RunTally.
RunTally CoinsController::TallyRun() const {
  const StateController* state = StateController::instance();
  // Won only while the state is GameCompleted: a tally taken after the state moves on doesn't
  // count as a win.
  RunTally run{.isWon = state && state->gameState == StateController::State::GameCompleted,
               .winStreak = Streaks::winStreak()};
  const LevelController* levels = LevelController::instance();
  if (!levels) return run;
  run.completionProgress = _completionAtEnd ? *_completionAtEnd : levels->ComputeAbsoluteLevelCompletionProgress();
  run.killedZombies = levels->killedZombies;
  run.spawnPointSegment = levels->spawnPointSegment;
  run.checkpointsPassed = levels->checkpointsPassed;
  if (levels->currentLevelManager) {
    run.goalProgress = LevelGoalExtensions::GetProgress(levels->currentLevelManager->goal, levels->goalCounts());
  }
  run.coinRewardBonus = levels->coinRewardBonus();
  run.coinRewardMultiplier = levels->coinRewardMultiplier();
  run.hasCoinDoubler = levels->IsBoosterActive(BoosterType::CoinDoubler);
  run.hasCoinDoublerUpgrade = levels->IsBoosterActive(BoosterType::CoinDoublerUpgrade);
  const RewardsController* rewards = RewardsController::instance();
  run.hasTimedCoinDoubler = rewards && rewards->IsTimedCoinDoublerActive();
  return run;
}

int CoinsController::GetCoinsCollected() const {
  const RunTally run = TallyRun();
  // Only the distance part is rounded down. With progress 0.333, a distance reward of 500, 2 coins
  // a kill, 30 kills and 15 coins from the level, this gives 166 + 60 + 15 = 241. The sum is
  // formed as a double, so adding the parts doesn't overflow an int.
  const double forDistance = std::floor(run.completionProgress * _distanceReward->Value());
  return ToInt(forDistance + SaturatingMultiply(_coinsPerZombieKill->Value(), run.killedZombies) + _rewardCoins);
}

int CoinsController::GetLevelCompletionBonuses() const { return TallyRun().CompletionBonuses(SelectedLevel()); }

int CoinsController::GetNextLevelCompletionBonus() const { return SelectedLevel().firstSpawn().completionBonus; }

int CoinsController::GetWinStreakBonus() const { return TallyRun().WinStreakBonus(SelectedLevel()); }

float CoinsController::GetGameCoinMultiplier() const { return TallyRun().CoinMultiplier(); }

int CoinsController::GetSessionEarnedCoins(bool isMultiplied, bool withCompletionBonuses) {
  int earned = GetCoinsCollected();
  const int minimum =
      (StateController::IsTutorialActive() ? _onboardingLevelMinCoinReward : _minLevelCoinReward)->Value();
  if (earned < minimum) {
    // With a minimum of 100 and a factor of 1.07, a run that earned 40 pays 107. The factor is
    // kept, since a new draw at each call would make the sum jump between screens.
    if (!minimumRewardFactor) minimumRewardFactor = Random::Range(1.0f, MAX_MINIMUM_REWARD_FACTOR);
    earned = RoundToInt(*minimumRewardFactor * minimum);
  }
  if (withCompletionBonuses) {
    // Added after the minimum has been applied, so the bonuses come on top of it and can't lift a
    // poor run past the test above.
    earned = SaturatingAdd(earned, SaturatingAdd(GetLevelCompletionBonuses(), GetWinStreakBonus()));
  }
  // The multiplier covers the bonuses too, and the result is rounded down: 107 coins plus 50 in
  // bonuses at 1.5 make 235.
  return isMultiplied ? FloorToInt(GetGameCoinMultiplier() * earned) : earned;
}

// Pays into the main coins, whichever currency is active, with neither the multiplier nor the
// bonuses.
void CoinsController::SaveTutorialEarnedCoins() { _coins.Add(GetSessionEarnedCoins(false, false), "level_end"); }

}  // namespace sv
