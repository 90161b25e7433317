// Death, continue, and the end of a run.

#include "core/controllers/state_controller.h"
#include "core/helpers/deferred_calls.h"
#include "core/save/save_controller.h"
#include "core/update/game_update_controller.h"
#include "economy/coins_controller.h"
#include "engine/device/application.h"
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "gamedata/backend/backend_loader.h"
#include "gamedata/data_loader.h"
#include "garage/model/inventory.h"
#include "liveops/events/event_info.h"
#include "liveops/events/events_controller.h"
#include "liveops/missions/mission_tracker.h"
#include "map/saga_map_screen.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/levels/level_goal.h"
#include "run/progress/streaks.h"
#include "run/progress/weapon_slot_unlocks.h"
#include "run/results/results_screen.h"
#include "run/results/results_screen_transition.h"
#include "run/slowmo/slow_mo_controller.h"
#include "run/ui/continue_popup.h"
#include "services/ads/ads_controller.h"
#include "services/ads/on_end_game_interstitial.h"
#include "services/analytics/analytics_controller.h"
#include "ui/screens/ui_controller.h"
#include "ui/sound/sound_manager.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/weapon_controller.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"
#include "world/boulder/camera_follow.h"
#include "world/enemies/drone_boss.h"
#include "world/objects/doomwall.h"

namespace sv {

namespace {

// Counted in seconds from FinishWin. A loss has no such wait: LoseGame opens the results in the
// same call.
constexpr float WIN_RESULTS_DELAY = 3;
/// A lost run never records the whole level.
constexpr float LOSS_PROGRESS_MARGIN = 0.05f;
// Inclusive: level 19 still gets a tip after a loss, level 20 gets none.
constexpr int LAST_LEVEL_WITH_TIPS = 19;

// Adds to a lifetime counter kept both on the device and in the cloud. Use SetSavedInt where the
// old value must be dropped instead.
void AddToSavedInt(std::string_view key, int amount) {
  SaveController::SetAddInt(key, amount, 0, SaveLocation::LocalAndCloud);
}

// Overwrites rather than adds, which is how a win zeroes the losses in a row and a loss zeroes the
// wins in a row.
void SetSavedInt(std::string_view key, int value) { SaveController::SetInt(key, value, SaveLocation::LocalAndCloud); }

/// The area's name as the analytics spell it.
std::string AnalyticsIdOf(std::string_view name) {
  // Works on a copy, so the level's own name keeps its spelling. "Dust Valley" becomes
  // "dust_valley".
  std::string id(name);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char holds for bytes above 127.
  for (char& c : id) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return id;
}

}  // namespace

namespace {

// A named type around the event gives Global a key of its own, so this Event<> is not shared with
// another one that has the same signature.
struct GameEnd {
  Event<> event;
};

}  // namespace

// Raised at the end of EndGameThenLoadScreen, when the player leaves the run, and not when the run
// is won or lost.
Event<>& LevelController::EventGameEnd() { return Global<GameEnd>().event; }

// Death and continue.

void LevelController::GameOver() {
  Log::Info("Game Over Triggered!");
  // A death reported after the run has ended, or outside a run, must not open a second popup or
  // advance the rung.
  if (hasGameEnded || !StateController::IsGameRunning()) return;
  Boulder* boulder = Boulder::Instance();
  if (boulder) boulder->DisablePhysics();

  // The previous rung is kept because the test for the top of the ladder below compares it with
  // the new one.
  const ContinueType previous = _currentContinueType;
  ContinueType rung = ContinueTypeExtensions::GetNextContinueType(previous);
  // The Booster rung needs an active FreeContinue booster. Without one the offer skips to the
  // first currency rung, so the popup never shows a free continue that the player does not have.
  if (rung == ContinueType::Booster && !IsBoosterActive(BoosterType::FreeContinue)) rung = ContinueType::CurrencyFirst;
  // The ladder has reached its top when CurrencySecond follows itself. The first offer at that
  // rung is still made; the next death after it clears canContinue and the run ends.
  if (rung == ContinueType::CurrencySecond && previous == ContinueType::CurrencySecond) canContinue = false;
  // Stored even when one of the checks below refuses the continue, and read by ShowGameOverPopup,
  // so it has to be set before that call.
  _currentContinueType = rung;

  const bool goalOpen = !DidWinGame();
  // Compares the fraction of the way from start to finish, not the checkpoint progress that
  // LoseGame records.
  const bool farEnough = ComputeAbsoluteLevelCompletionProgress() >= showContinueForProgress;
  const bool goalAllows = !currentLevelManager || LevelGoalExtensions::HasContinue(currentLevelManager->goal);
  // Only level 1 can fail this check: a negative stored progress there counts as never having been
  // played, and that first attempt ends without an offer.
  const bool playedBefore = !(selectedLevelNumber <= 1 && progress().GetProgress(1) < 0);
  // The cause of death must be set before GameOver is called, or a failed boss kill would be
  // offered a continue.
  const bool notBoss = deathCondition != DeathCondition::FailedBossKill;
  Log::Info(
      "Showing continue popup\nCan continue: {}\nGoal not completed: {}\nMin distance travelled: {}\nGoal allows "
      "continues: {}\nLevel 1 played before: {}\nNot a failed boss kill: {}",
      canContinue, goalOpen, farEnough, goalAllows, playedBefore, notBoss);
  // All six conditions must hold. The log above prints each of them, so a missing popup can be
  // traced to the one that was false.
  if (!(canContinue && goalOpen && farEnough && goalAllows && playedBefore && notBoss)) return EndGame();
  ShowGameOverPopup();
}

// Hands the decision to the popup. One callback continues the run with the amount paid, and the
// last one ends it unless a continue was taken.
void LevelController::ShowGameOverPopup() {
  const Ref<UIController> ui = UIController::instance();
  const Ref<ContinuePopup> popup = ui ? ui->continuePopup() : nullptr;
  if (!popup) {
    Log::Error("[LevelController] No continue popup in the scene.");
    // With no popup there is nobody to answer the offer, so the run ends here rather than hanging
    // with a disabled boulder.
    return EndGame();
  }
  Log::Info("[LevelController] Showing Continue Popup.");
  // Cleared before each showing, since a continue taken earlier in the same run would otherwise
  // block this one and keep the last callback from ending the run.
  _didContinue = false;
  popup->Show(
      _currentContinueType, _numContinues, 0,
      [this](int amount) {
        // Accepts a single continue per showing. A repeated call would revive twice and count two
        // continues.
        if (_didContinue || hasGameEnded) return;
        _didContinue = true;
        // Holds the amount of the latest continue, not a sum over the run. With payments of 5 and
        // then 10 the analytics report 10.
        _gemsSpentForContinue = amount;
        ContinueGame();
      },
      [] {},
      [this] {
        // After a continue the run goes on, so this callback must leave it alone.
        if (!_didContinue) EndGame();
      });
}

// Puts the player back into the same run. Fuel is refilled and the surroundings are cleared before
// Revive, so that the boulder does not come back with an empty tank or among the structures that
// stopped it.
void LevelController::ContinueGame() {
  ++_numContinues;
  // The lifetime count is saved at once, while _numContinues is per run and is reset by
  // SetUpLevel.
  AddToSavedInt(LIFETIME_NUM_CONTINUES_KEY, 1);
  Boulder* boulder = Boulder::Instance();
  if (!boulder) return;
  boulder->motor().currentFuel = boulder->motor().totalFuel;
  KillAndExplodeAllNearbyStructures(boulder->transform().position(), EXPLODE_RADIUS);
  boulder->Revive();
  boulder->weapons().CooldownAllWeapons();
  // The old cause must go: GameOver and EndGame both read it, and a later ending would otherwise
  // be judged by the death that was bought off.
  deathCondition = DeathCondition::None;
  hasGameEnded = false;
  playerReviveEvent.Raise();
}

// The end.

bool LevelController::DidWinGame() const { return ComputeAbsoluteLevelCompletionProgress() >= 1 && IsGoalMet(); }

// Judges the goal alone, without asking how far the boulder got. Goals that have no count here,
// such as a race, pass by default, and so does a run without a level manager.
bool LevelController::IsGoalMet() const {
  if (!currentLevelManager) return true;
  const LevelManager& level = *currentLevelManager;
  switch (level.goal) {
    case LevelGoal::PropertyDamage: return destroyedDamage >= level.damageGoal;
    case LevelGoal::ZombieHunter: return killedZombies >= level.killGoal;
    case LevelGoal::CollectCargo: return level.CountCargoPickup() >= level.numCargoPickup;
    // A boss level whose boss is not set can never be met.
    case LevelGoal::Boss: return level.boss && level.boss->dead;
    default: return true;
  }
}

// A tank that ran dry once the kills were made is no shortage of kills. A coin level is won at the finish whatever
// its count, so it has none to meet, and falling short of the finish is its failure.
bool LevelController::IsCountMet() const {
  return currentLevelManager && currentLevelManager->goal != LevelGoal::CoinCollector && IsGoalMet();
}

// Single way out of a live run, reached from a death, a declined continue or the finish line in
// Update. It restores time, stops the updaters, and then picks WinGame or LoseGame by DidWinGame.
void LevelController::EndGame() {
  // Update calls this on each frame spent past the finish. The guard turns those calls away once
  // WinGame or LoseGame has changed the state.
  if (!StateController::IsGameRunning()) return;
  hasGameEnded = true;
  // A run may end in slow motion or with time stopped. Normal time is given back first, so neither
  // ending plays out at the altered speed.
  if (SlowMoController* slowMo = SlowMoController::instance(); slowMo && (slowMo->isSlowMo || slowMo->isTimeStopped)) {
    slowMo->ResumeTime(true);
  }
  GameUpdateController::Instance().ClearAllUpdaters();
  if (DidWinGame()) {
    Log::Info("EndGame.WinGame()");
    return WinGame();
  }
  // An explosion or an avalanche stays the cause of the loss. Other causes give way to the goal's
  // own failure when its count is short: out of fuel with 8 of 10 kills is reported as the goal's
  // failure, with 10 of 10 as the original cause.
  if (deathCondition != DeathCondition::Explode && deathCondition != DeathCondition::Avalanche && currentLevelManager &&
      !IsCountMet()) {
    const DeathCondition failure = LevelGoalExtensions::GetFailCondition(currentLevelManager->goal);
    if (failure != DeathCondition::None) deathCondition = failure;
  }
  Log::Info("EndGame.LoseGame()");
  LoseGame();
}

// Null when there is no events controller or it holds no event, so callers have to check it.
std::shared_ptr<EventInfo> LevelController::currentEvent() {
  const EventsController* events = EventsController::instance();
  return events ? events->eventInfo() : nullptr;
}

// The full progress of the selected level, or 0 without one. WinGame records this value, and
// LoseGame compares against it.
float LevelController::TotalProgress() const { return selectedGameLevel ? selectedGameLevel->totalProgress() : 0; }

// Settles a won run: state and effects first, then progress, streaks and rewards, and last
// FinishWin. The values the hub and analytics need are stored before FinishWin updates the level
// number.
void LevelController::WinGame() {
  StateController* state = StateController::instance();
  if (!state || state->gameState != StateController::State::GameRunning) return;
  hasGameEnded = true;
  if (const Ref<UIController> ui = UIController::instance(); ui && ui->confettiFx) ui->confettiFx->SetActive(true);
  if (currentLevelManager) currentLevelManager->StartRoutine(currentLevelManager->ExplosionsCoroutine());
  SoundManager::PlaySound("victory", true);

  deathCondition = DeathCondition::Cleared;
  // Leaving GameRunning is what stops WinGame and LoseGame from settling the same run twice, as
  // both return at their guard in any other state.
  state->SetGameState(StateController::State::GameCompleted);
  if (CameraFollow* camera = CameraFollow::Instance()) camera->SetEnabled(false);
  if (Boulder* boulder = Boulder::Instance()) boulder->motor().EndGameBoost();
  if (doomwall) doomwall->DisableInstantDestroy();
  Inventory::activeInventory().RemoveAllTrialWeapons();

  const float total = TotalProgress();
  float oldProgress = 0;
  // A win records the level's full progress, whatever the boulder's exact position at the finish.
  const float newProgress = total;
  bool firstTime = false;
  const std::string areaName = selectedGameLevel ? AnalyticsIdOf(selectedGameLevel->levelName) : "";

  // The tutorial keeps its coins but touches no map progress, streaks or level rewards.
  if (StateController::GetTutorialState() == StateController::TutorialState::FirstGame) {
    if (CoinsController* coins = CoinsController::instance()) coins->SaveTutorialEarnedCoins();
    _analyticsLevelNumber = -1;
    _analyticsAreaName = areaName;
    // The tutorial's run is no level of the map: nothing there to animate.
    animateProgressBarOnEndGame = false;
  } else {
    if (StateController::isEventMode()) {
      const std::shared_ptr<EventInfo> event = currentEvent();
      // Without a current event the stored event progress stays as it is, yet the rewards below
      // are still queued.
      if (event) {
        oldProgress = event->eventProgress();
        event->SetEventProgress(newProgress);
      }
      currentGameProgress = newProgress;
      Log::Info("[LevelController] Setting for GAME_LEVEL_COMPLETED (Complete - Event): {}", newProgress);
      _analyticsLevelNumber = 0;
      _analyticsAreaName = selectedGameLevel ? selectedGameLevel->levelName : "";
      AddEventLevelRewards(newProgress);
    } else {
      // Read before SetProgress below, which would overwrite the starting point of the bar.
      oldProgress = progress().GetProgress(selectedLevelNumber);
      // The hub animates the level played from where it stood, after a win as after a loss.
      oldProgressValueForAnimation = oldProgress;
      progressAnimationLevelNumber = selectedLevelNumber;
      sessionLoseStreak = 0;
      ++sessionWinStreak;
      Streaks::SetWinStreak(SaturatingAdd(Streaks::winStreak(), 1));
      Streaks::SetLoseStreak(0);
      StateController::SetDidLoseLastGame(false);
      MissionTracker::NotifyTracker("COMPLETELEVEL");
      if (isChallenge) MissionTracker::NotifyTracker("CHALLENGELEVEL");
      // Queued for replays too: AddLevelRewards skips what is already claimed or waiting, so a
      // repeated win pays only the checkpoints still open.
      AddLevelRewards(selectedLevelNumber, total);
      // Must be read before SetLevelCompleted further down, or every win would look like a replay.
      const bool wasCompleted = progress().IsLevelCompleted(selectedLevelNumber);
      if (wasCompleted) {
        // On a replay the results count up from 0, and the 0 also makes UpdateProgressStreak see
        // new ground. The hub is unaffected, since its starting value was copied above.
        oldProgress = 0;
      } else {
        didUnlockNewCheckpoint = true;
        progress().SetProgress(selectedLevelNumber, newProgress);
        Log::Info("UNLOCKING: {} > {} > {} > {}", selectedLevelNumber, newProgress,
                  WeaponSlotUnlocks::UNLOCK_SLOT_LEVEL, WeaponSlotUnlocks::UNLOCK_SLOT_CHECKPOINT);
        TryUnlockWeaponSlot(newProgress);
        if (currentLevelRacing()) MissionTracker::NotifyTracker("TRACKING_COMPLETERACE");
        MissionTracker::NotifyTracker("TRACKING_COMPLETENEWLEVEL");
        firstTime = true;
      }
      // A replay has nothing new to show on the map, so the hub sets the bar directly instead of
      // animating it.
      animateProgressBarOnEndGame = !wasCompleted && oldProgress < newProgress;
      UpdateProgressStreak(oldProgress, newProgress);
      Log::Info("[LevelController] Win Game. Progress: {} > {}", oldProgress, newProgress);
      progress().SetLevelCompleted(selectedLevelNumber);
      currentGameProgress = newProgress;
      AddToSavedInt("AGP_TOTAL_WINS", 1);
      AddToSavedInt("AGP_TOTAL_TIMES_PLAYED", 1);
      SetSavedInt("AGP_LOSSES_IN_A_ROW", 0);
      AddToSavedInt("AGP_WINS_IN_A_ROW", 1);
      // Stored now because UpdateLevelNumber in FinishWin may move the selection, while
      // TrackLevelComplete is sent only when the player leaves the results.
      _analyticsLevelNumber = selectedLevelNumber;
      _analyticsAreaName = areaName;
      Inventory::activeInventory().didChangeBoulder = false;
    }
    AnalyticsController::tracker().TrackMilestoneReached(_analyticsAreaName, FloorToInt(newProgress),
                                                         StateController::isEventMode(), firstTime);
    _isWin = true;
    _lossReason.clear();
  }
  FinishWin(oldProgress, newProgress, total);
}

// Shared last step of all wins, the tutorial's included. The results screen gets its numbers at
// once but opens after the delay, when the victory effects have had their time.
void LevelController::FinishWin(float oldProgress, float newProgress, float total) {
  resultsOldProgress = oldProgress;
  resultsNewProgress = newProgress;
  resultsTotalProgress = total;
  HandResultsOver(oldProgress, newProgress, total, ResultsTip::None);
  UpdateLevelNumber();
  UpdateLevelStatuses();
  playerWinEvent.Raise();

  CallInSeconds(*this, WIN_RESULTS_DELAY, [this] {
    // Checked when the delay ends. The tutorial shows no results and goes on to the hub instead.
    if (StateController::IsTutorialActive()) return EndTutorialGame();
    if (currentLevelManager) currentLevelManager->DisableAllZombies();
    if (const Ref<UIController> ui = UIController::instance()) ui->SetActiveScreen(ScreenType::Result);
  });
}

// Posts nothing for ordinary levels, without a backend, or for a player without a display name.
// Only a missing leaderboard key is logged as an error.
void LevelController::PostEndlessScore(int score) {
  BackendLoader* backend = BackendLoader::instance();
  if (!isEndgameLevel() || !backend || !backend->hasDisplayName()) return;
  if (!endGameLeaderboardKey) return Log::Error("[LevelController] The endless level has no leaderboard.");
  backend->EnqueueLeaderboardScore(endGameLeaderboardKey->Value(), score);
}

// Settles a lost run. Partial progress still counts: it may raise the stored best, queue
// checkpoint rewards and unlock weapon slots. The results open immediately afterwards.
void LevelController::LoseGame() {
  StateController* state = StateController::instance();
  if (!state || state->gameState != StateController::State::GameRunning) return;
  sessionWinStreak = 0;
  ++sessionLoseStreak;
  Streaks::SetWinStreak(0);
  Streaks::SetLoseStreak(SaturatingAdd(Streaks::loseStreak(), 1));
  StateController::SetDidLoseLastGame(true);

  float newProgress = ComputeLevelCompletionProgress();
  float total = TotalProgress();
  currentGameProgress = newProgress;
  const bool infinite = currentLevelManager && currentLevelManager->isInfinite();
  const float distance = infinite            ? ComputeDistanceTravelledInfiniteLevel()
                         : selectedGameLevel ? selectedGameLevel->ComputeDistanceFromProgress(newProgress)
                                             : 0;
  // The score comes from the distance before the loss margin is taken off, so the margin never
  // shortens a posted score.
  const int score = FloorToInt(distance);
  const float reportedProgress = newProgress;
  // The tolerance grows with the total because float rounding does too. With a total of 3, a run
  // lost at 3.0 is recorded as 2.95, which pays checkpoints 0 and 1 but not the last.
  if (std::abs(newProgress - total) <= std::numeric_limits<float>::epsilon() * std::max(1.0f, total)) {
    newProgress -= LOSS_PROGRESS_MARGIN;
  }

  float oldProgress = 0;
  bool firstTime = false;
  const std::string areaName = selectedGameLevel ? AnalyticsIdOf(selectedGameLevel->levelName) : "";
  if (StateController::isEventMode()) {
    const std::shared_ptr<EventInfo> event = currentEvent();
    if (!event) Log::Error("[LevelController] An event run ended without a current event: its score is lost.");
    oldProgress = event ? event->eventProgress() : 0;
    Log::Info("[LevelController] Progress: {} > {} / {}", oldProgress, reportedProgress, total);
    // An event keeps the best run: a shorter one leaves the stored progress alone.
    if (event && oldProgress < newProgress) event->SetEventProgress(newProgress);
    currentGameProgress = newProgress;
    AddEventLevelRewards(newProgress);
    if (EventsController* events = EventsController::instance()) events->SendScore(score);
    _analyticsLevelNumber = 0;
    _analyticsAreaName = selectedGameLevel ? selectedGameLevel->levelName : "";
    firstTime = FloorToInt(oldProgress) < FloorToInt(newProgress);
  } else {
    // Read before SetProgress, for the comparison here and for the bar in the hub.
    oldProgress = progress().GetProgress(selectedLevelNumber);
    oldProgressValueForAnimation = oldProgress;
    progressAnimationLevelNumber = selectedLevelNumber;
    // A worse run than the best so far changes neither the stored progress nor the weapon slots.
    if (oldProgress < newProgress) {
      TryUnlockWeaponSlot(newProgress);
      progress().SetProgress(selectedLevelNumber, newProgress);
      didUnlockNewCheckpoint = true;
    }
    UpdateProgressStreak(oldProgress, newProgress);
    AddLevelRewards(selectedLevelNumber, newProgress);
    PostEndlessScore(score);
    _analyticsLevelNumber = selectedLevelNumber;
    _analyticsAreaName = areaName;
    Log::Info("[LevelController] First Time: {} > {}", FloorToInt(newProgress), FloorToInt(oldProgress));
    AddToSavedInt("AGP_TOTAL_TIMES_PLAYED", 1);
    SetSavedInt("AGP_WINS_IN_A_ROW", 0);
    AddToSavedInt("AGP_LOSSES_IN_A_ROW", 1);
    AddToSavedInt("LEVEL_ATTEMPTS", 1);
    Inventory::activeInventory().didChangeBoulder = false;
    // True when a new whole checkpoint was reached: 1.8 to 2.1 counts, 2.1 to 2.9 does not.
    firstTime = FloorToInt(oldProgress) < FloorToInt(newProgress);
  }
  // On an endless level the bar ends at the next whole checkpoint, and at least one, so that it agrees with the chests
  // that it pays.
  if (infinite) total = std::max(1.0f, std::ceil(newProgress));
  // Evaluated with the old value read earlier. The hub animates a loss only when it improved a
  // level that is not yet completed.
  animateProgressBarOnEndGame =
      !StateController::isEventMode() && oldProgress < newProgress && !progress().IsLevelCompleted(selectedLevelNumber);
  _isWin = false;
  _lossReason = DeathConditionExtention::GetAnalyticsString(deathCondition);
  AnalyticsController::tracker().TrackMilestoneReached(_analyticsAreaName, FloorToInt(newProgress),
                                                       StateController::isEventMode(), firstTime);
  resultsOldProgress = oldProgress;
  resultsNewProgress = newProgress;
  resultsTotalProgress = total;
  HandResultsOver(oldProgress, newProgress, total, GetGameOverTip());

  // Set after the results are handed over. From here on a further EndGame or LoseGame has no
  // effect.
  state->SetGameState(StateController::State::GameOver);
  // A kinematic body ignores gravity and impacts, so the wreck is not pushed around behind the
  // results.
  if (Boulder* boulder = Boulder::Instance()) boulder->rigid2d().SetType(BodyType::Kinematic);
  if (currentLevelManager) currentLevelManager->DisableAllZombies();
  if (const Ref<UIController> ui = UIController::instance()) ui->SetActiveScreen(ScreenType::Result);
  playerDeadEvent.Raise();
}

// Gives the results screen its numbers before it is shown. A missing screen is only a warning, as
// progress and rewards have been settled by then.
void LevelController::HandResultsOver(float oldProgress, float newProgress, float total, ResultsTip tip) {
  resultsTip = tip;
  const Ref<UIController> ui = UIController::instance();
  const Ref<ResultsScreen> results = ui ? ui->screenResult() : nullptr;
  if (!results) return Log::Warning("[LevelController] There is no results screen to show the run on.");
  if (auto* transition = results->node().GetComponent<ResultsScreenTransition>()) {
    transition->SetProgress(oldProgress, newProgress, total);
  }
  results->SetTips(tip);
}

// The order of the tests matters: races and coin levels are decided by goal alone, sprints and
// runs short of the finish get the generic tip, and only a run that reached the finish without its
// goal gets that goal's own tip.
ResultsTip LevelController::GetGameOverTip() const {
  if (selectedLevelNumber > LAST_LEVEL_WITH_TIPS || !currentLevelManager) return ResultsTip::None;
  const LevelGoal goal = currentLevelManager->goal;
  if (goal == LevelGoal::Race) return ResultsTip::Race;
  if (goal == LevelGoal::CoinCollector) return ResultsTip::None;
  if (goal == LevelGoal::Sprint || ComputeAbsoluteLevelCompletionProgress() < 1) return ResultsTip::Generic;
  return LevelGoalExtensions::GetLossTip(goal);
}

// Counts runs in a row that reached no new whole checkpoint. From 1.2 to 1.9 adds one, from 1.9 to
// 2.1 resets the count to zero.
void LevelController::UpdateProgressStreak(float oldProgress, float newProgress) {
  if (FloorToInt(oldProgress) < FloorToInt(newProgress)) return Streaks::SetNoProgressStreak(0);
  Streaks::SetNoProgressStreak(SaturatingAdd(Streaks::noProgressStreak(), 1));
}

// Queues one reward per whole checkpoint reached. Progress 2.4 passes the tests for 1 and 2 and
// stops at 3, so checkpoints 0 and 1 are queued. Those claimed or already waiting are left out,
// which makes repeated calls harmless.
void LevelController::AddLevelRewards(int levelNumber, float newProgress) {
  for (int c = 0; newProgress >= static_cast<float>(c + 1); ++c) {
    const LevelCheckpointId id{levelNumber, c};
    if (!progress().IsRewardClaimed(levelNumber, c) &&
        std::ranges::find(progress().unclaimedLevelRewards, id) == progress().unclaimedLevelRewards.end()) {
      progress().unclaimedLevelRewards.push_back(id);
    }
  }
}

// Same counting as AddLevelRewards, but event rewards are known by checkpoint index alone, without
// a level number.
void LevelController::AddEventLevelRewards(float newProgress) {
  auto& unclaimed = progress().unclaimedEventLevelRewards;
  for (int c = 0; newProgress >= static_cast<float>(c + 1); ++c) {
    if (!progress().IsEventRewardClaimed(c) && std::ranges::find(unclaimed, c) == unclaimed.end()) {
      unclaimed.push_back(c);
    }
  }
}

// Tops the slots up to the number earned instead of adding one per call, so repeating it with the
// same progress unlocks nothing more. Each unlock has to raise the count, or the loop would not
// end.
void LevelController::TryUnlockWeaponSlot(float newProgress) {
  const int earned = WeaponSlotUnlocks::CountEarned(selectedLevelNumber, newProgress);
  while (WeaponController::GetNumAdBoulderSlotsUnlocked() < earned) WeaponController::UnlockSingleAdBoulderSlot();
}

// The tutorial is marked done before either way out, so that the reloaded scene or the hub no
// longer takes the player for a newcomer.
void LevelController::EndTutorialGame() {
  StateController::SetTutorialState(StateController::TutorialState::Done);
  StateController::SetDidLoseLastGame(false);
  // New sheets arrived during the first game: a fresh load of the gameplay scene reads them.
  const DataLoader* data = DataLoader::instance();
  // The reload replaces the hand-over to the map: EndGameThenLoadScreen is not run in this case.
  if (data && data->hasPendingRestart()) return Scenes::Load("Scarvale");
  EndGameThenLoadScreen(false, ScreenType::SagaMap);
}

// Leaves the run for another screen. It subscribes to the arrival first, then changes state, sends
// the analytics and requests the screen, perhaps after an advert. OnEndScreenChange finishes the
// job.
void LevelController::EndGameThenLoadScreen(bool /*saveCoinsFlag*/, ScreenType screen) {
  // Lets the first call through only. A second one would use up trial weapons twice and report the
  // level twice.
  if (_isHandingOver) return;
  _isHandingOver = true;
  StopAllRoutines();
  Inventory::activeInventory().DecrementTrialWeapons();
  const Ref<UIController> ui = UIController::instance();
  // The subscription must come before the screen is requested, or the event could pass unheard. An
  // animated bar waits until the screen change has finished, so that the player sees it move; a
  // fixed value can be set as soon as the map is initialized.
  if (animateProgressBarOnEndGame && ui) {
    ui->EventAnimationComplete.Subscribe(this, &LevelController::OnEndScreenChange);
  } else {
    SagaMapScreen::EventSagaMapInitialized().Subscribe(this, &LevelController::OnEndScreenChange);
  }
  if (StateController* state = StateController::instance()) state->SetGameState(StateController::State::MainMenu);
  AnalyticsController::tracker().TrackLevelComplete(_analyticsLevelNumber, _analyticsAreaName, _isWin, _lossReason,
                                                    StateController::isEventMode(), _gemsSpentForContinue,
                                                    _numContinues);
  // The results' rain stops as the player leaves them.
  if (ui && ui->confettiFx) ui->confettiFx->SetActive(false);
  // Captures by value, because with an advert the call comes after this method has returned.
  std::function<void()> loadScreen = [ui, screen] {
    if (ui) ui->SetActiveScreen(screen);
  };
  OnEndGameInterstitial* interstitial = OnEndGameInterstitial::instance();
  // The advert takes over the screen change as its finish callback. In all other cases the screen
  // is loaded right here.
  if (interstitial && interstitial->IsNextAttemptValid() && AdsController::IsInterstitialAdAvailable()) {
    interstitial->SetOnFinishCallback(std::move(loadScreen));
  } else {
    loadScreen();
  }
  // Does not wait for an advert, so listeners may run before the new screen is active.
  EventGameEnd().Raise();
}

// Updates the map's bar for the level just played and then hides the level, which until now stayed
// visible behind the screen change.
void LevelController::OnEndScreenChange() {
  // Drops both subscriptions, whichever was made. These events can fire again later, and the
  // handler must run once per run.
  if (const Ref<UIController> ui = UIController::instance()) ui->EventAnimationComplete.Unsubscribe(this);
  SagaMapScreen::EventSagaMapInitialized().Unsubscribe(this);
  if (const Ref<SagaMapScreen> map = UIController::instance() ? UIController::instance()->screenSagaMap() : nullptr) {
    // The level that was played, which a win has moved the selection past.
    const int level = progressAnimationLevelNumber > 0 ? progressAnimationLevelNumber : lastUnlockedLevelNumber();
    if (animateProgressBarOnEndGame) {
      // Cleared before the animation starts, so a later visit to the map does not replay it.
      animateProgressBarOnEndGame = false;
      map->AnimateProgressBarAtLevel(level, oldProgressValueForAnimation, progress().GetProgress(level));
    } else {
      map->SetProgressBarValueAtLevel(level, progress().GetProgress(level));
    }
  }
  // Runs even when there is no map screen, as the finished level must disappear either way.
  DisableLevelObjects();
}

// Leaving the app during a run.

void LevelController::OnCreate() {
  Application::pauseChanged().Subscribe(this, &LevelController::OnApplicationPause);
  Application::quitting().Subscribe(this, &LevelController::OnApplicationQuit);
}

// Events and the tutorial report as level 0, since neither is a numbered level of the map.
int LevelController::AnalyticsLevelNumber() const {
  return StateController::isEventMode() || StateController::IsTutorialActive() ? 0 : selectedLevelNumber;
}

// Event levels keep their name as written, while map levels go through AnalyticsIdOf, matching
// what WinGame and LoseGame store.
std::string LevelController::AnalyticsWorldId() const {
  if (!selectedGameLevel) return "";
  return StateController::isEventMode() ? selectedGameLevel->levelName : AnalyticsIdOf(selectedGameLevel->levelName);
}

// A suspended app can be ended by the system without further notice. The run is therefore cached
// as a quit on pause, and the cache is deleted when the player returns.
void LevelController::OnApplicationPause(bool isPaused) {
  if (!AnalyticsController::instance()) return;
  if (!isPaused) return AnalyticsController::tracker().DeleteCachedData();
  if (!StateController::IsGameRunning()) return;
  AnalyticsController::tracker().CacheLevelCompleteEventData(AnalyticsLevelNumber(), AnalyticsWorldId(), false, "quit",
                                                             StateController::isEventMode(), _gemsSpentForContinue,
                                                             _numContinues);
}

void LevelController::OnApplicationQuit() {
  // Between runs, or before the level has been set up, there is no level to report as quit.
  if (!AnalyticsController::instance() || !StateController::IsGameRunning() || !hasLevelSpawned) return;
  AnalyticsController::tracker().TrackLevelComplete(AnalyticsLevelNumber(), AnalyticsWorldId(), false, "quit",
                                                    StateController::isEventMode(), _gemsSpentForContinue,
                                                    _numContinues);
}

// The boulder is switched off through its parent, which takes everything else under that node with
// it.
void LevelController::DisableLevelObjects() {
  if (currentLevelManager) currentLevelManager->node().SetActive(false);
  if (Boulder* boulder = Boulder::Instance()) boulder->parent().SetActive(false);
}

}  // namespace sv
