/*
 * Reads what an earlier scene left in the save: which level to play, and whether this is a
 * restart. Taking the choice consumes it, so a second call finds nothing until the keys are
 * written again.
 */
#include "run/progress/level_hand_over.h"

#include "core/save/save_controller.h"

namespace sv {

bool LevelHandOver::IsRestart(bool clearRestartKey) {
  const bool isRestart = SaveController::GetInt(WAS_RESTART_KEY) == 1;
  // Without clearing, the next call gives the same answer.
  if (clearRestartKey) SaveController::SetInt(WAS_RESTART_KEY, 0, SaveLocation::LocalAndCloud);
  return isRestart;
}

std::optional<LevelHandOver> LevelHandOver::Take() {
  LevelHandOver choice{.spawn = SaveController::GetInt(SELECTED_LEVEL_SPAWN_KEY)};
  if (SaveController::HasKey(SELECTED_LEVEL_NUMBER_KEY)) {
    choice.levelNumber = SaveController::GetInt(SELECTED_LEVEL_NUMBER_KEY);
    SaveController::DeleteKey(SELECTED_LEVEL_NUMBER_KEY);
  } else if (SaveController::HasKey(SELECTED_LEVEL_NAME_KEY)) {
    choice.eventLevelName = SaveController::GetString(SELECTED_LEVEL_NAME_KEY);
    SaveController::DeleteKey(SELECTED_LEVEL_NAME_KEY);
  } else {
    return std::nullopt;
  }
  SaveController::DeleteKey(SELECTED_LEVEL_SPAWN_KEY);
  return choice;
}

}  // namespace sv
