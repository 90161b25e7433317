/*
 * Keeps the campaign's levels, the player's progress and the selected level in step. The level set
 * and the progress are loaded on first use and kept, and most methods reach them through
 * mainLevelSet() and progress(). The first UpdateLevelNumber picks the level to play, from a
 * hand-over if it names a valid one, otherwise the last unlocked level. Later calls only move the
 * number, and only while didForceLevel is false. Level numbers start at 1 and may run past the
 * set's size, so they are wrapped into an index before a level is looked up.
 */
#include "run/level_controller.h"

#include "core/controllers/state_controller.h"
#include "core/tunables/variables.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "garage/model/inventory.h"
#include "garage/screen/boulder_ui.h"
#include "garage/screen/weapon_slot_ui.h"
#include "liveops/missions/mission_tracker.h"
#include "map/hub_widgets.h"
#include "run/course/level_manager.h"
#include "run/levels/game_level.h"
#include "run/levels/level_set_loader.h"
#include "run/levels/simple_level_set.h"
#include "run/progress/level_hand_over.h"
#include "run/progress/streaks.h"
#include "services/analytics/analytics_controller.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {

SV_COMPONENT(LevelController);

void LevelController::Describe(Fields& fields) {
  fields("levelSetTemplate", _levelSetTemplate);
  fields("eventSetTemplate", _eventSetTemplate);
  fields("loseStreakHelp", loseStreakHelp);
  fields("collectedCoinSprites", collectedCoinSprites);
  fields("firstLevelPath", firstLevelPath);
  fields("forceLevelPrefab", forceLevelPrefab);
  fields("doomwallPrefab", doomwallPrefab);
  fields("bestScoreLinePrefab", bestScoreLinePrefab);
  fields("zombiePhrasesLocIds", zombiePhrasesLocIds);
  fields("boxPhrasesLocIds", boxPhrasesLocIds);
  fields("maxZombieKillInterval", maxZombieKillInterval);
  fields("maxBoxKillInterval", maxBoxKillInterval);
  fields("minZombieKillCount", minZombieKillCount);
  fields("minBoxKillCount", minBoxKillCount);
  fields("perZombieComboKillCoinReward", perZombieComboKillCoinReward);
  fields("perBoxComboKillCoinReward", perBoxComboKillCoinReward);
  fields("disableZombiesByDistance", disableZombiesByDistance);
  fields("checkpointFireworks", checkpointFireworks);
  fields("showContinueForProgress", showContinueForProgress);
  fields("endGameLeaderboardKey", endGameLeaderboardKey);
}

void LevelController::Initialize() {
  // Whatever was read earlier predates the state controller's wipe.
  _progress.reset();
  // Builds the progress afresh, as it was just reset, and must come before the two updates below,
  // which read it.
  progress().Save();
  _boosters.Load();
  _boosters.Save();
  UpdateLevelNumber();
  UpdateLevelStatuses();
}

const SimpleLevelSet& LevelController::mainLevelSet() {
  // Loaded once and then kept, because selectedGameLevel points into its levels and would dangle
  // if the set were replaced.
  if (!_mainLevelSet) _mainLevelSet = LevelSetLoader::Load(_levelSetTemplate);
  return *_mainLevelSet;
}

int LevelController::maxLevelCount() { return mainLevelSet().GetLevelCount(); }

const GameLevel& LevelController::GetLastUnlockedGameLevel() {
  // Wraps past the end: with 20 levels, number 21 gives index 0, the first level again. Numbers
  // below 1 also give the first.
  return mainLevelSet().levels[std::max(lastUnlockedLevelNumber() - 1, 0) % maxLevelCount()];
}

LevelProgress& LevelController::progress() {
  if (!_progress) {
    // Called for its effect: it fills _mainLevelSet, which is handed over on the next line and
    // would otherwise still be null.
    mainLevelSet();
    _progress.emplace(_mainLevelSet);
  }
  return *_progress;
}

void LevelController::ClearEventLevelRewards() {
  Log::Info("[LevelController] Clearing the event level's claimed rewards.");
  // With a controller the claims are cleared through its own progress, so that object takes part
  // in the change; otherwise the saved record is changed directly.
  if (LevelController* controller = instance()) return controller->progress().ClearEventRewardClaims();
  LevelRecord::DeleteEventClaims();
}

// The order matters. The unlock needs the old selection, which UpdateLevelNumber then moves on;
// cargo and reports look at the new last level. The attempts are reset only after ReportUnlock has
// read them, and the event comes last so that listeners find everything updated.
void LevelController::UnlockNextLevel() {
  progress().SetNextLevelsUnlocked(selectedLevelNumber);
  didForceLevel = false;
  UpdateLevelNumber();
  UpdateLevelStatuses();
  DeliverCargo();
  if (MissionTracker* missions = MissionTracker::instance()) missions->Initialize();
  ReportUnlock();
  Streaks::SetLevelAttempts(0);
  levelUnlockedEvent.Raise();
}

// Takes the cargo out of the inventory when the newly unlocked level is both a drop-off and a slot
// unlock, then marks the freed slot as new. A negative slot means nothing was removed; without the
// garage's UI the removal still stands.
void LevelController::DeliverCargo() {
  const GameLevel& level = GetLastUnlockedGameLevel();
  if (!level.isCargoDropoff || !level.isSlotUnlock) return;
  Inventory& inventory = Inventory::activeInventory();
  const int slot = inventory.RemoveFromInventory(inventory.GetAnyWeaponOfType(WeaponType::Cargo), true);
  BoulderUI* boulder = slot >= 0 ? BoulderUI::Instance() : nullptr;
  if (WeaponSlotUI* freed = boulder ? boulder->GetWeaponSlotByIndex(slot) : nullptr) {
    freed->isNewSlot = true;
    freed->UpdateUI();
  }
}

void LevelController::ReportUnlock() {
  // The stored attempts do not include the current one, so 0 is reported as 1.
  AnalyticsController::tracker().TrackGameLevelUnlocked(lastUnlockedLevelNumber(),
                                                        SaturatingAdd(Streaks::levelAttempts(), 1));
  // Takes an index from 0, unlike the number reported above.
  AnalyticsController::tracker().TrackWorldLevelUnlocked(
      AreaProgress::AnalyticsIdOfLevel(lastUnlockedLevelNumber() - 1));
}

void LevelController::UpdateLevelStatuses() {
  levelStatuses.clear();
  // Numbers start at 1 but the list at 0, so the status of level n is at n - 1.
  for (int number = 1; number <= maxLevelCount(); ++number) levelStatuses.push_back(progress().GetStatus(number));
}

// With 20 levels, number 21 gives 0. The event number 0 gives -1, as C++ keeps the sign in a
// remainder, so the result must be checked before it is used as an index.
int LevelController::selectedLevelIndex() { return (selectedLevelNumber - 1) % maxLevelCount(); }

void LevelController::SetSelectedLevel(int level) {
  // Choosing the last unlocked level counts as following it, so UpdateLevelNumber then also puts
  // the spawn back to 0.
  didForceLevel = level != lastUnlockedLevelNumber();
  selectedLevelNumber = level;
  UpdateLevelNumber();
}

void LevelController::UpdateLevelNumber() {
  // Goes first because picking a level sets didForceLevel, which the next test reads.
  if (!selectedGameLevel) PickGameLevel();
  if (!didForceLevel) {
    selectedLevelNumber = lastUnlockedLevelNumber();
    selectedLevelSpawn = 0;
  }
  numCompletedSegments = progress().CountCompletedSegments();
}

void LevelController::PickGameLevel() {
  const std::optional<LevelHandOver> choice = LevelHandOver::Take();
  // Stays false when there is no hand-over or its level cannot be found; the run then falls back
  // to the last unlocked level.
  didForceLevel = choice && TrySelect(*choice);
  if (!didForceLevel) SelectMainLevel(lastUnlockedLevelNumber(), 0, "lastunlocked");
}

// A level number takes precedence over an event level's name. On failure the selection is left
// untouched, so the caller can still choose another.
bool LevelController::TrySelect(const LevelHandOver& choice) {
  if (const std::optional<int> number = choice.levelNumber) {
    // A looping set accepts numbers beyond its end, but not 0 or less.
    const bool exists = mainLevelSet().HasLevel(*number) || (*number > 0 && mainLevelSet().loopLevels);
    if (exists) SelectMainLevel(*number, choice.spawn, "preset");
    if (!exists) Log::Error("Failed to find Level Number: {}", *number);
    return exists;
  }

  const auto& levels = eventLevelSet().levels;
  const auto found = std::ranges::find(levels, choice.eventLevelName, &GameLevel::levelName);
  if (found == levels.end()) {
    Log::Error("Failed to find Level Name: {}", choice.eventLevelName);
    return false;
  }
  selectedLevelNumber = EVENT_LEVEL_NUMBER;
  selectedLevelSpawn = choice.spawn;
  // Points into the event set's own list, so that list must not change while the level is
  // selected.
  selectedGameLevel = &*found;
  return true;
}

void LevelController::SelectMainLevel(int number, int spawn, std::string_view reason) {
  selectedLevelNumber = number;
  selectedLevelSpawn = spawn;
  // The number must be stored first, since selectedLevelIndex reads it. In a set of 20, number 23
  // plays the level at index 2 but remains 23.
  selectedGameLevel = &mainLevelSet().levels.at(selectedLevelIndex());
  Log::Info("[LevelController] Setting Level Number ({}): {}", reason, number);
}

void LevelController::IncrementBoxKillCount(const Destructible& destructible) {
  ++destroyedBoxes;
  destroyedDamage = SaturatingAdd(destroyedDamage, destructible.damageCost);
  ++currentBoxKillCount;
  // Each box refills the whole window: at the default 0.5 s, boxes broken 0.4 s apart keep adding
  // to one combo, however long it lasts.
  boxKillComboTimeLeft = maxBoxKillInterval;
}

}  // namespace sv
