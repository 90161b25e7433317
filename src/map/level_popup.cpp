/*
 * Fills the popup's texts from the level selected in LevelController and then lets SimplePopup
 * show it. The goal is not read from the level's own entry but from the LevelManager on the
 * template of its first spawn. Whatever cannot be found falls back to level 0, the Sprint goal or
 * a bonus of 0, so the popup opens all the same.
 */
#include "map/level_popup.h"

#include "economy/coins_controller.h"
#include "engine/content/content.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/levels/level_goal.h"
#include "run/levels/simple_level_set.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/scarvale_analytics_tracker.h"

namespace sv {

SV_COMPONENT(LevelPopup);

void LevelPopup::Describe(Fields& fields) {
  SimplePopup::Describe(fields);
  fields("titleText", titleText);
  fields("goalTitle", goalTitle);
  fields("goalDescription", goalDescription);
  fields("rewardsText", rewardsText);
}

void LevelPopup::Show() {
  LevelController* levels = LevelController::instance();
  const int n = levels ? levels->selectedLevelNumber : 0;
  if (titleText) titleText->SetText("Level " + std::to_string(n));
  LevelGoal goal = LevelGoal::Sprint;
  if (levels && levels->mainLevelSet().HasLevel(n)) {
    const GameLevel& level = levels->mainLevelSet().GetLevel(n);
    // The empty check must come before firstSpawn. A null source carries on to the warning below
    // and leaves the goal at Sprint.
    const Node* source = level.spawns.empty() ? nullptr : Content::FindTemplate(level.firstSpawn().levelPath);
    if (const LevelManager* manager = source ? source->GetComponent<LevelManager>() : nullptr) {
      goal = manager->goal;
    } else {
      Log::Warning("[LevelPopup] Level {} has no template to read its goal from", n);
    }
  }
  if (goalTitle) goalTitle->SetText("GOAL: " + std::string(LevelGoalExtensions::GetTitle(goal)));
  if (goalDescription) goalDescription->SetText(std::string(LevelGoalExtensions::GetDescription(goal)));
  const CoinsController* coins = CoinsController::instance();
  if (rewardsText)
    rewardsText->SetText("<sprite=0> " + std::to_string(coins ? coins->GetNextLevelCompletionBonus() : 0));
  AnalyticsController::tracker().ScreenScreenShown("level_popup");
  // Comes last, so the texts are in place before the popup appears.
  SimplePopup::Show();
}

}  // namespace sv
