// Starting a run and the rules while it is played.

#include "core/controllers/state_controller.h"
#include "core/helpers/deferred_calls.h"
#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "economy/coins_controller.h"
#include "economy/energy/energy_controller.h"
#include "engine/content/content.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/wait.h"
#include "liveops/events/event_info.h"
#include "liveops/missions/mission_tracker.h"
#include "run/course/infinite_level_manager.h"
#include "run/course/level_checkpoint.h"
#include "run/course/level_manager.h"
#include "run/course/spawn_point.h"
#include "run/display/combo_text.h"
#include "run/display/in_game_screen.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/levels/simple_level_set.h"
#include "run/progress/level_hand_over.h"
#include "run/slowmo/slow_mo_controller.h"
#include "ui/localization/sv_localization.h"
#include "ui/screens/ui_controller.h"
#include "ui/sound/sound_manager.h"
#include "ui/transitions/whole_screen_transition.h"
#include "world/boulder/boulder.h"
#include "world/objects/doomwall.h"

namespace sv {

namespace {

// Measured in game time from the first kill of a group; a kill exactly 3 seconds later is outside
// it.
constexpr float QUICK_KILL_SECONDS = 3;
// Both the lowest level a challenge may use and the one offered to players who have not got that
// far.
constexpr int CHALLENGE_FIRST_LEVEL = 3;

}  // namespace

// The hand-over.

void LevelController::RestartSpecificLevel(int levelNumber, int spawnNumber, float delay) {
  // Prepares a restart by saving the choice, then loads the scene again. Saved values carry the
  // level across, as the scene load does not pass arguments.
  const Ref<UIController> ui = UIController::instance();
  // Tested before anything is saved. Restart would refuse as well, but by then the new level would
  // already be written for the next load.
  if (ui && ui->isAnimating()) return Log::Info("[LevelController] Not restarting while the screens switch.");
  SaveController::SetInt(LevelHandOver::SELECTED_LEVEL_NUMBER_KEY, levelNumber, SaveLocation::LocalOnly);
  SaveController::SetInt(LevelHandOver::SELECTED_LEVEL_SPAWN_KEY, spawnNumber, SaveLocation::LocalOnly);
  Log::Info("[LevelController] Restarting Specific Level: {} #{}", levelNumber, spawnNumber);
  Restart(delay);
}

// Draws a level from 3 up to the last completed one and walks on from there until one is no race.
// With last = 5 and a draw of 5 it tries 5, 3 and 4, then gives up with no value.
std::optional<int> LevelController::PickChallengeLevel() {
  const int last = lastCompletedLevelNumber();
  const auto qualifies = [&](int number) {
    // Level numbers start at 1 and the array at 0. HasLevel has to come first, as it guards the
    // index.
    return mainLevelSet().HasLevel(number) && !mainLevelSet().levels[number - 1].isRaceLevel();
  };
  if (last < CHALLENGE_FIRST_LEVEL)
    return qualifies(CHALLENGE_FIRST_LEVEL) ? std::optional(CHALLENGE_FIRST_LEVEL) : std::nullopt;
  int number = Random::Range(CHALLENGE_FIRST_LEVEL, last + 1);
  for (int tries = CHALLENGE_FIRST_LEVEL; tries <= last; ++tries) {
    if (qualifies(number)) return number;
    // Wraps to the first challenge level after the last, so the loop's last - 2 steps visit each
    // candidate once.
    number = number + 1 > last ? CHALLENGE_FIRST_LEVEL : number + 1;
  }
  return std::nullopt;
}

// Returns whether a fit level was found, so the caller can react when there is none.
bool LevelController::RestartRandomLevel(float delay) {
  const std::optional<int> number = PickChallengeLevel();
  if (!number) {
    Log::Warning("[LevelController] No level is fit for a challenge.");
    return false;
  }
  RestartSpecificLevel(*number, 0, delay);
  return true;
}

// Events are handed over by level name instead of number, and begin at spawn 0.
void LevelController::RestartEventLevel(const EventInfo& info, float delay) {
  const Ref<UIController> ui = UIController::instance();
  if (ui && ui->isAnimating()) return;
  Log::Info("[LevelController] Restarting Event Level: {}", info.levelName);
  SaveController::SetString(LevelHandOver::SELECTED_LEVEL_NAME_KEY, info.levelName, SaveLocation::LocalOnly);
  SaveController::SetInt(LevelHandOver::SELECTED_LEVEL_SPAWN_KEY, 0, SaveLocation::LocalOnly);
  // Set before the restart, so the endless level is built from the event's seed.
  InfiniteLevelManager::activeSeed() = info.seed;
  Restart(delay);
}

void LevelController::RestartEndGameLevel(float delay) {
  const Ref<UIController> ui = UIController::instance();
  if (ui && ui->isAnimating()) return;
  // Guards the access to the first level below, which would be out of bounds on an empty set.
  if (eventLevelSet().levels.empty()) return Log::Error("[LevelController] The event level set is empty.");
  Log::Info("[LevelController] Restarting EndGame Level.");
  SaveController::SetString(LevelHandOver::SELECTED_LEVEL_NAME_KEY, eventLevelSet().levels[0].levelName,
                            SaveLocation::LocalOnly);
  SaveController::SetInt(LevelHandOver::SELECTED_LEVEL_SPAWN_KEY, 0, SaveLocation::LocalOnly);
  Restart(delay);
}

// Shared end of the restart methods; the level choice must be saved before it is called. A delay
// of 0 restarts within the call, and any other value goes through CallInSeconds.
void LevelController::Restart(float delay) {
  const Ref<UIController> ui = UIController::instance();
  if (ui && ui->isAnimating()) return;
  if (ui) ui->BlockInput(false, "");
  if (delay == 0) return RestartGameImmediate();
  CallInSeconds(*this, delay, [this] { RestartGameImmediate(); });
}

void LevelController::RestartGameImmediate() {
  // Written before the scene is loaded, because the new scene can only learn from the save that it
  // is a restart.
  SaveController::SetInt(LevelHandOver::WAS_RESTART_KEY, 1, SaveLocation::LocalOnly);
  SoundManager::SetWasMenu(true);
  jumpsThisLevel = 0;
  const std::string scene = Scenes::activeName();
  StateController* state = StateController::instance();
  if (!state || !state->wholeScreenTransition) return Scenes::Load(scene);
  // The scene name is copied into the callback, which the transition may call after this method
  // has returned. Without a transition the scene is loaded directly.
  state->wholeScreenTransition->PlayBlockAnimation([scene] { Scenes::Load(scene); });
}

// Building the level.

void LevelController::InstantiateLevel(bool loadAsync, bool isFirstLevel, std::function<void()> onSpawnComplete) {
  StartRoutine(ActuallyInstantiateLevel(loadAsync, isFirstLevel, std::move(onSpawnComplete)));
}

// Finds the template and passes it to SetUpLevel. The first level comes first, then a forced
// prefab, then the selected level. The callback is taken by value, since the routine can outlive
// the call that started it.
Routine LevelController::ActuallyInstantiateLevel(bool loadAsync, bool isFirstLevel,
                                                  std::function<void()> onSpawnComplete) {
  Log::Info("[LevelController] Instantiating Level: {}", loadAsync ? "True" : "False");
  checkpointsPassed = 0;
  if (EnergyController* energy = EnergyController::instance()) {
    // The flag is copied before it is cleared, so this run remembers its energy use and the next
    // one starts fresh.
    didUseEnergyForLevel = energy->DidUseEnergy();
    energy->ClearEnergyUsedFlag();
  }

  std::string path;
  const Node* source = nullptr;
  if (isFirstLevel) {
    Log::Info("[LevelController] Loading Tutorial Level:  @{}", Time::frameCount());
    path = firstLevelPath;
  } else if (forceLevelPrefab) {
    Log::Info("[LevelController] Loading Force Level: {} @{}", forceLevelPrefab->name(), Time::frameCount());
    source = forceLevelPrefab.get();
  } else if (selectedGameLevel) {
    // Past the last level a looping set reuses its own levels: selectedLevelIndex gives the place
    // in the set while selectedLevelNumber keeps counting.
    const bool looped = selectedLevelNumber > maxLevelCount() && mainLevelSet().loopLevels;
    if (looped) Log::Info("[LevelController] Loading looped level. @{}", Time::frameCount());
    const GameLevel& level = looped ? mainLevelSet().levels[selectedLevelIndex()] : *selectedGameLevel;
    if (!looped) {
      Log::Info("[LevelController] Loading ({} level number) Level: {} @{}", selectedLevelNumber < 0 ? "no" : "with",
                selectedLevelSpawn, Time::frameCount());
    }
    // A spawn number outside the list leaves the path empty instead of reading past the end.
    if (selectedLevelSpawn >= 0 && selectedLevelSpawn < std::ssize(level.spawns)) {
      path = level.spawns[selectedLevelSpawn].levelPath;
    }
  }

  // A forced prefab is already at hand, so it skips loading and ignores loadAsync.
  if (!source) {
    if (loadAsync) {
      const TemplateRequest request(path);
      while (!request.isDone()) co_await NextFrame();
      co_await NextFrame();
      source = request.asset();
    } else {
      source = Content::FindTemplate(path);
    }
  }
  // One exit for a failed load of either kind. onSpawnComplete is not called in that case.
  if (!source) {
    AbandonLevel(fmt::format("no template at \"{}\"", path));
    co_return;
  }
  SetUpLevel(Instantiate(*source), onSpawnComplete);
}

// Ends a failed build by sending the player back to the hub, rather than leaving a run without a
// level.
void LevelController::AbandonLevel(std::string_view reason) {
  Log::Error("[LevelController] The level cannot be built: {}. Back to the hub.", reason);
  if (StateController* state = StateController::instance()) state->ReturnToHub();
}

// Makes a fresh instance playable: level manager, spawn point, modifiers, doomwall, best score
// line, boosters and counters, in that order. The level counts as spawned only after all of it.
void LevelController::SetUpLevel(Node& level, const std::function<void()>& onSpawnComplete) {
  _levelInstance = level;
  Log::Info("[LevelController] Instantiated {} @{}", level.name(), Time::frameCount());
  currentLevelManager = level.GetComponent<LevelManager>();
  if (!currentLevelManager) {
    // The instance is useless without its manager, so it is removed before the return to the hub.
    Destroy(level);
    return AbandonLevel("its root has no LevelManager");
  }
  currentLevelManager->LoadGameLevel();

  const int index = selectedLevelIndex();
  // Stays 0 for an index outside the list. This local hides the progress() method for the rest of
  // the function.
  const float progress = index >= 0 && index < std::ssize(levelProgress()) ? levelProgress()[index] : 0;

  const auto& spawns = currentLevelManager->spawnPoints;
  // The first spawn is the active one, and the loop below switches off the rest. A level without
  // spawns leaves the pointer null.
  activeSpawnPoint = spawns.empty() ? nullptr : spawns[0];
  for (const Ref<SpawnPoint>& spawn : spawns) {
    if (spawn) spawn->node().SetActive(spawn == activeSpawnPoint);
  }
  spawnPointSegment = 0;
  if (activeSpawnPoint) {
    const float spawnX = activeSpawnPoint->transform().position().x;
    const auto& checkpoints = currentLevelManager->checkpoints;
    // Searches from the far end for the last checkpoint behind the spawn. With checkpoints at 10,
    // 50 and 90 and a spawn at 60, it stops at index 1 and gives segment 2. With none behind, the
    // segment stays 0.
    for (int i = static_cast<int>(checkpoints.size()) - 1; i >= 0; --i) {
      if (checkpoints[i] && checkpoints[i]->transform().position().x < spawnX) {
        spawnPointSegment = i + 1;
        break;
      }
    }
  }

  _modifiers = RunModifiers::Take(lastCompletedLevelNumber());
  zombieDragMultiplier = _modifiers.zombieDragMultiplier;
  // Read again in WinGame, which counts the win towards the challenge mission.
  isChallenge = _modifiers.isChallenge;
  if (doomwallPrefab) {
    // Placed under the level's node, so it is hidden with the level in DisableLevelObjects.
    doomwallObject = Instantiate(*doomwallPrefab, {.parent = &level});
    doomwall = doomwallObject->GetComponentInChildren<Doomwall>();
  }
  PlaceBestScoreLine(progress);
  ActivateBoosters();

  // The continue counts belong to one run. Keeping them would charge this level with the continues
  // of the last one in the analytics.
  _numContinues = 0;
  _gemsSpentForContinue = 0;
  totalFramesInCheck = 0;
  totalFrameChecks = 0;
  timeLeftFrameCheck = TIME_PER_FRAME_CHECK;
  frameTrackingDelayTimeLeft = FRAME_TRACKING_INIT_DELAY;
  numFramesInCheck = 0;

  // Opens the gate in Update, which must not look for combos or the finish on a half-built level.
  // Listeners and the callback below run after it and find the level complete.
  hasLevelSpawned = true;
  SaveController::SetInt(LEVEL_START_TIME_KEY, static_cast<int>(Time::epochSeconds()), SaveLocation::LocalOnly);
  levelStartEvent.Raise();
  if (onSpawnComplete) onSpawnComplete();
}

// Marks the best point of an unfinished level only: no line at zero, nor at full progress. It uses
// currentLevelManager unchecked, so SetUpLevel must have set it.
void LevelController::PlaceBestScoreLine(float progress) {
  if (!selectedGameLevel || !(progress > 0 && progress < selectedGameLevel->totalProgress())) return;
  const float x = currentLevelManager->ComputeXFromProgress(progress);
  bestDistanceX = x;
  if (bestScoreLinePrefab) bestScoreLine = Instantiate(*bestScoreLinePrefab, {.position = Vec2{x, 0}, .rotation = 0});
}

// Activates what the player has in stock and then spends it, one of each stored type. The stock is
// checked in a first pass and reduced in a second, and the new counts are saved at the end.
void LevelController::ActivateBoosters() {
  isBoosterPickedUp = false;
  _activeBoosters.clear();
  for (const BoosterType type : StoredBoosters::TYPES) {
    if (_boosters.GetNumBoosters(type) > 0) _activeBoosters.push_back(type);
  }
  for (const BoosterType type :
       {BoosterType::DamageDoublerUpgrade, BoosterType::FreeContinueUpgrade, BoosterType::CoinDoublerUpgrade}) {
    _activeBoosters.push_back(type);
  }
  for (const BoosterType type : StoredBoosters::TYPES) {
    if (IsBoosterActive(type)) _boosters.TakeBooster(type);
  }
  if (!_activeBoosters.empty()) EventBoostersActivate.Raise();
  _boosters.Save();
}

LevelManager* LevelController::GetSpawnedLevelManager() const { return currentLevelManager.get(); }

Node* LevelController::StartNode() const { return currentLevelManager ? currentLevelManager->startPoint() : nullptr; }

// Falls back to the level's own position and then to the origin, whereas the progress methods use
// StartNode and return 0 without a start.
Vec2 LevelController::startPoint() const {
  if (const Node* start = StartNode()) return start->transform().position();
  return currentLevelManager ? currentLevelManager->transform().position() : Vec2(0);
}

Node* LevelController::finishLine() const {
  return currentLevelManager ? currentLevelManager->finishLine.get() : nullptr;
}

bool LevelController::currentLevelRacing() const { return currentLevelManager && currentLevelManager->isRace(); }

// Asks about this run, not about the stock: a booster spent by ActivateBoosters remains active
// here until DeactivateBooster removes it.
bool LevelController::IsBoosterActive(BoosterType type) const {
  return std::ranges::find(_activeBoosters, type) != _activeBoosters.end();
}

void LevelController::DeactivateBooster(BoosterType type) { std::erase(_activeBoosters, type); }

// The number of completed levels serves as the index of the next. With 10 levels, 2 completed give
// index 2, the third level, and 10 completed stay at index 9. An empty set gives null.
const GameLevel* LevelController::NextLevelToComplete() {
  const int count = maxLevelCount();
  if (count == 0) return nullptr;
  const int completed = static_cast<int>(progress().completedLevels().size());
  return &mainLevelSet().levels[std::min(completed, count - 1)];
}

float LevelController::GetCurrentLevelDifficulty() {
  const GameLevel* level = NextLevelToComplete();
  return level ? level->firstSpawn().difficultyRating : 1;
}

// Falls back in steps: 1 in the tutorial, the next level's rating when no level is built, and
// otherwise a value for the entity's own place in the level.
float LevelController::CalculateCurrentDifficultyScale(const Transform& entity) {
  if (StateController::IsTutorialActive()) return 1;
  if (!currentLevelManager || !selectedGameLevel) return GetCurrentLevelDifficulty();
  return currentLevelManager->ComputeDifficultyScale(*selectedGameLevel, entity);
}

float LevelController::CalculateCoinRewardScaleAtTransform(const Transform& entity) {
  if (StateController::IsTutorialActive()) return 1;
  if (!currentLevelManager || !selectedGameLevel) {
    const GameLevel* level = NextLevelToComplete();
    return level ? level->firstSpawn().coinMultiplier : 1;
  }
  return currentLevelManager->ComputeCoinMultiplier(*selectedGameLevel, entity);
}

// The rules in play.

void LevelController::Update() {
  if (!StateController::IsGameRunning() || !hasLevelSpawned) return;
  const SlowMoController* slowMo = SlowMoController::instance();
  // Culling pauses during slow motion and resumes on the first normal frame.
  if (currentLevelManager && !(slowMo && slowMo->isSlowMo)) CullObjects();
  SampleFrameRate();
  CheckForKillCombos(Time::deltaTime());

  const Node* finish = finishLine();
  const Boulder* boulder = Boulder::Instance();
  // Crossing the line ends the run whether or not the goal is met; EndGame then decides between
  // win and loss.
  if (finish && boulder && boulder->transform().position().x >= finish->transform().position().x) EndGame();
}

// Counts frames in windows of TIME_PER_FRAME_CHECK. Unscaled time is used so that slow motion does
// not stretch a window, and paused or finished play is left out.
void LevelController::SampleFrameRate() {
  const Boulder* boulder = Boulder::Instance();
  if (Time::timeScale() <= 0 || hasGameEnded || (boulder && boulder->dead)) return;
  // The first moments of a run are not counted, so the hitches of building the level stay out of
  // the average.
  if (frameTrackingDelayTimeLeft > 0) {
    frameTrackingDelayTimeLeft -= Time::unscaledDeltaTime();
    return;
  }
  ++numFramesInCheck;
  timeLeftFrameCheck -= Time::unscaledDeltaTime();
  // The window closes on the first frame that takes the time below zero, and that frame is
  // included in the count.
  if (timeLeftFrameCheck >= 0) return;
  totalFramesInCheck += numFramesInCheck;
  ++totalFrameChecks;
  numFramesInCheck = 0;
  timeLeftFrameCheck = TIME_PER_FRAME_CHECK;
}

// Mean number of frames per closed window: 58 and 62 give 60. Before the first window closes it
// returns 0 instead of dividing by zero.
float LevelController::lastGameAverageFPS() const {
  return totalFrameChecks == 0 ? 0 : static_cast<float>(totalFramesInCheck) / static_cast<float>(totalFrameChecks);
}

namespace {

/// Shows a combo's phrase and pays its coins.
void CloseCombo(const std::vector<TextId>& phrases, int coins) {
  const std::string phrase = phrases.empty() ? "" : SVLocalization::GetTranslation(Random::Pick(phrases));
  Log::Info("[LevelController] Combo: {} ({} coins)", phrase, coins);
  const Ref<UIController> ui = UIController::instance();
  const Ref<InGameScreen> screen = ui ? ui->screenInGame() : nullptr;
  // The display takes over the coins together with the phrase, so returning here keeps them from
  // being paid a second time below.
  if (screen && screen->comboText) return screen->comboText->Show(phrase, coins, false);
  // Without the display the coins are paid all the same.
  if (CoinsController* wallet = CoinsController::instance()) {
    wallet->AddRewardCoins(coins, CoinsController::RewardCoinSource::Combo);
  }
}

}  // namespace

// A combo is settled when its timer runs out, not at the last kill. Boxes and zombies have
// separate timers and counts, so both can end on the same frame.
void LevelController::CheckForKillCombos(float deltaTime) {
  if (!UIController::instance()) return;
  if (boxKillComboTimeLeft > 0) {
    boxKillComboTimeLeft -= deltaTime;
    if (boxKillComboTimeLeft <= 0) {
      // A count below the minimum is dropped without pay. At or above it every kill counts: 6
      // kills at 5 coins each make 30.
      if (currentBoxKillCount >= minBoxKillCount) {
        CloseCombo(boxPhrasesLocIds, SaturatingMultiply(currentBoxKillCount, perBoxComboKillCoinReward));
      }
      currentBoxKillCount = 0;
      boxKillComboTimeLeft = 0;
    }
  }
  if (zombieKillComboTimeLeft > 0) {
    zombieKillComboTimeLeft -= deltaTime;
    if (zombieKillComboTimeLeft <= 0) {
      if (currentZombieKillCount >= minZombieKillCount) {
        CloseCombo(zombiePhrasesLocIds, SaturatingMultiply(currentZombieKillCount, perZombieComboKillCoinReward));
      }
      currentZombieKillCount = 0;
      // Exactly zero marks the combo as closed, which keeps the block above from running again
      // until a new kill sets the timer.
      zombieKillComboTimeLeft = 0;
    }
  }
}

// Books one kill in three places: the goal's count, the running combo and the quick-kill mission.
void LevelController::IncrementZombieKillCount() {
  ++killedZombies;
  ++currentZombieKillCount;
  // Each kill restarts the full interval, so a combo lasts as long as the gaps between kills stay
  // short enough.
  zombieKillComboTimeLeft = maxZombieKillInterval;
  zombieKillTimes.push_back(Time::time());

  quickKills = 0;
  // Finds the most kills within one window, trying each kill as its start. For times 0, 1, 2.5 and
  // 4 the window from 0 holds three and the others two or fewer, so quickKills is 3.
  for (size_t i = 0; i < zombieKillTimes.size(); ++i) {
    int count = 0;
    for (size_t j = i; j < zombieKillTimes.size(); ++j) {
      if (zombieKillTimes[j] < zombieKillTimes[i] + QUICK_KILL_SECONDS) ++count;
    }
    quickKills = std::max(quickKills, count);
  }
  MissionTracker::NotifyTracker("TRACKING_KILLZOMBIE_QUICK", quickKills);

  // Forgets the kills before a gap of more than 3 seconds, as no window can span it. Times 0, 1
  // and 5 shrink to 5 alone. This keeps the list and the nested loop above short.
  for (size_t i = 0; i + 1 < zombieKillTimes.size();) {
    if (zombieKillTimes[i + 1] - zombieKillTimes[i] > QUICK_KILL_SECONDS) {
      zombieKillTimes.erase(zombieKillTimes.begin(), zombieKillTimes.begin() + static_cast<long>(i) + 1);
      i = 0;
    } else {
      ++i;
    }
  }
}

// Progress as the level manager measures it, which LoseGame records and turns into checkpoint
// rewards. It is a different scale from the start-to-finish fraction below.
float LevelController::ComputeLevelCompletionProgress() const {
  return currentLevelManager ? currentLevelManager->ComputeBoulderProgress() : 0;
}

// Fraction of the way along x, not clamped. With the start at 10 and the finish at 210, a boulder
// at 110 gives 0.5; past the finish it exceeds 1, and behind the start it is negative.
float LevelController::ComputeAbsoluteLevelCompletionProgress() const {
  const Node* start = StartNode();
  const Node* finish = finishLine();
  const Boulder* boulder = Boulder::Instance();
  if (!finish || !start || !boulder) return 0;
  const float span = finish->transform().position().x - start->transform().position().x;
  // Start and finish at the same place would divide by zero, so this counts as no progress.
  if (span == 0) return 0;
  return (boulder->transform().position().x - start->transform().position().x) / span;
}

float LevelController::ComputeDistanceTravelledInfiniteLevel() const {
  const Boulder* boulder = Boulder::Instance();
  if (!boulder) return 0;
  // The cast gives null for an ordinary level and for no level at all; both then need a start node
  // to measure from.
  const auto* endless = dynamic_cast<const InfiniteLevelManager*>(currentLevelManager.get());
  const Node* start = StartNode();
  if (!endless && !start) return 0;
  const float startX = endless ? endless->startPosition().x : start->transform().position().x;
  // Rolling back behind the start counts as 0, so the score made from it is never negative.
  return std::max(0.0f, boulder->transform().position().x - startX);
}

void LevelController::ActivateAllZombies() {
  if (currentLevelManager) currentLevelManager->DisableAllZombies();
}

void LevelController::CheckpointFireworks() {
  for (const Ref<ParticleSystem>& fireworks : checkpointFireworks) {
    if (fireworks) fireworks->Play();
  }
}

// Snapshot of what was done and what is asked for. Without a level manager the run's own counts
// are still filled in, while the targets keep the defaults of GoalCounts.
GoalCounts LevelController::goalCounts() const {
  GoalCounts counts{
      .destroyedDamage = destroyedDamage, .killedZombies = killedZombies, .coinsCollected = coinsCollected};
  if (const LevelManager* manager = currentLevelManager.get()) {
    counts.damageGoal = manager->damageGoal;
    counts.killGoal = manager->killGoal;
    counts.coinGoal = manager->coinGoal;
    counts.cargoPickedUp = manager->CountCargoPickup();
    counts.numCargoPickup = manager->numCargoPickup;
  }
  return counts;
}

}  // namespace sv
