/*
 * Applies the pacing rules for an interstitial after a run and holds the callback that continues
 * the game. Start publishes the component through instance() and subscribes to the game's end and
 * to the ad events. Those ad events lead to Finish, which runs the held callback once. The rules
 * read the run counts from AnalyticsSessionCache and the tuning values bound in Describe.
 */
#include "services/ads/on_end_game_interstitial.h"

#include "core/controllers/state_controller.h"
#include "core/tunables/variables.h"
#include "engine/prelude.h"
#include "run/level_controller.h"
#include "services/ads/ads_controller.h"
#include "services/ads/analytics_session_cache.h"

namespace sv {

SV_COMPONENT(OnEndGameInterstitial);

namespace {

Ref<OnEndGameInterstitial> current;

}  // namespace

OnEndGameInterstitial* OnEndGameInterstitial::instance() { return current.get(); }

void OnEndGameInterstitial::Describe(Fields& fields) {
  fields("_startShowAtSessionCount", _startShowAtSessionCount);
  // The content names this one with a capital, as the game's settings always have.
  fields("_InterstitialAdRunInterval", _interstitialAdRunInterval);
  fields("_showInNormalMode", _showInNormalMode);
  fields("_showInEventMode", _showInEventMode);
  fields("_allowShowAfterRewardedAd", _allowShowAfterRewardedAd);
}

void OnEndGameInterstitial::Start() {
  // The base's Start calls Initialize; without this line nothing would be subscribed.
  PlayInterstitialListener::Start();
  current = this;
}

void OnEndGameInterstitial::Initialize() {
  LevelController::EventGameEnd().Subscribe(this, &OnEndGameInterstitial::ShowInterstitial);
  AdsController::EventRewardAdFail().Subscribe(this, &OnEndGameInterstitial::OnInterstitialsFail);
  AdsController::EventInterstitialFinish().Subscribe(this, &OnEndGameInterstitial::OnInterstitialFinish);
}

// Undoes the three subscriptions of Initialize, and must be kept in step with it.
void OnEndGameInterstitial::OnDestroy() {
  LevelController::EventGameEnd().Unsubscribe(this);
  AdsController::EventRewardAdFail().Unsubscribe(this);
  AdsController::EventInterstitialFinish().Unsubscribe(this);
}

// With an interval of 3 and the last interstitial at run 4, run 6 gives 3 + 4 - 6 = 1 and run 7
// gives 0, so one is due.
int OnEndGameInterstitial::nextRunCountInterstitial() const {
  if (!_interstitialAdRunInterval) return 0;
  return _interstitialAdRunInterval->Value() + AnalyticsSessionCache::lastRunWhenInterstitialWasPlayed() -
         AnalyticsSessionCache::numGamesThisSession();
}

// Gathers the outcome in `result` instead of returning early, so that one call logs each rule that
// failed.
bool OnEndGameInterstitial::isShowAdValid() const {
  bool result = true;
  // Counts one above the stored number: a stored 2 meets a minimum of 3.
  const int session = StateController::sessionCount() + 1;
  if (!_startShowAtSessionCount || session < _startShowAtSessionCount->Value()) {
    Log::Info(
        "[OnEndGameInterstitial] Did not run interstitial because Session count is lower the minimum session count. "
        "\n Current session count is at {}. Minimum session count : {}",
        session, _startShowAtSessionCount ? std::to_string(_startShowAtSessionCount->Value()) : "");
    result = false;
  }
  // Only the switch for the current mode is weighed, and a missing one counts as off.
  if (StateController::isEventMode()) {
    if (!_showInEventMode || !_showInEventMode->Value()) {
      Log::Info("[OnEndGameInterstitial] Did not run interstitial because IAds are disabled for event mode.");
      result = false;
    }
  } else if (!_showInNormalMode || !_showInNormalMode->Value()) {
    Log::Info("[OnEndGameInterstitial] Did not run interstitial because IAds are disabled for normal mode.");
    result = false;
  }
  // When the switch is on, the last run does not matter.
  if (!_allowShowAfterRewardedAd ||
      (!_allowShowAfterRewardedAd->Value() && AnalyticsSessionCache::isPlayedRewardedAdOnLastRun())) {
    Log::Info("[OnEndGameInterstitial] Did not run interstitial because Rewarded ad was played.");
    result = false;
  }
  // The interval is tested for null separately, because nextRunCountInterstitial returns 0 without
  // one and that would read as due. Being due is not enough: the earlier rules still decide
  // through `result`.
  if (_interstitialAdRunInterval && nextRunCountInterstitial() <= 0) return result;
  Log::Info(
      "[OnEndGameInterstitial] Did not run interstitial because number of runs is not within interval. Next Ad is "
      "after {} runs",
      nextRunCountInterstitial());
  return false;
}

void OnEndGameInterstitial::OnInterstitialsFail() { Finish("failed"); }

void OnEndGameInterstitial::OnInterstitialFinish() { Finish("finished"); }

void OnEndGameInterstitial::Finish(std::string_view how) {
  Log::Info("[OnEndGameInterstitial] Interstitial {}. Next Ad after {} run/s.", how, nextRunCountInterstitial());
  // Empties OnFinish before calling it, so a second ad event cannot run the callback again and a
  // callback that sets a new one does not lose it.
  if (const std::function<void()> onFinish = std::exchange(OnFinish, nullptr)) onFinish();
}

}  // namespace sv
