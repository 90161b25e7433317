/*
 * Rewinds progress to the selected level, then reloads the gameplay scene. The checks come first,
 * so a refused tap neither changes progress nor reloads.
 */
#include "debug/cheats/complete_level_button.h"

#include "debug/cheats/progress_cheats.h"
#include "engine/prelude.h"
#include "run/level_controller.h"

namespace sv {

SV_COMPONENT(CompleteLevelButton);

void CompleteLevelButton::OnClick() {
  BaseButton::OnClick();
  LevelController* controller = LevelController::instance();
  if (!controller) return Log::Warning("[CompleteLevelButton] There is no level controller.");
  const int level = controller->selectedLevelNumber;
  LevelProgress& progress = controller->progress();
  if (!progress.IsLevelUnlocked(level) || !progress.IsLevelCompleted(level)) {
    return Log::Info("[CompleteLevelButton] Level {} is not completed: nothing to replay.", level);
  }
  // With level 3 selected, the levels after it are locked first, and then 3 is marked completed
  // again.
  progress.SetNextLevelsLocked(level);
  progress.SetLevelCompleted(level);
  ReloadGameplayScene("CompleteLevelButton");
}

}  // namespace sv
