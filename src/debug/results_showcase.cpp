/*
 * Fakes the end of a run by writing its outcome straight into the controllers that the results
 * screen works with. EndRun sets the state to running, fills in coins, counters, rewards and chest
 * level, then switches to the final state and opens the screen. ShowCombo is separate: it opens
 * the in-game screen and plays one phrase on it.
 */
#include "debug/results_showcase.h"

#include "core/controllers/state_controller.h"
#include "core/helpers/deferred_calls.h"
#include "economy/chest/run_chest_controller.h"
#include "economy/coins_controller.h"
#include "engine/prelude.h"
#include "run/display/combo_text.h"
#include "run/display/in_game_screen.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/results/results_screen.h"
#include "run/results/results_screen_transition.h"
#include "ui/localization/sv_localization.h"
#include "ui/screens/ui_controller.h"

namespace sv {

SV_COMPONENT(ResultsShowcase);

void ResultsShowcase::Describe(Fields& fields) {
  fields("coins", _coins);
  fields("zombies", _zombies);
  fields("boxes", _boxes);
  // The condition travels as an int because the header doesn't know the enum; EndRun casts it
  // back.
  fields.Action("Cleared", [this] { EndRun(static_cast<int>(DeathCondition::Cleared), true); });
  fields.Action("Avalanche", [this] { EndRun(static_cast<int>(DeathCondition::Avalanche), false); });
  fields.Action("OutOfFuel", [this] { EndRun(static_cast<int>(DeathCondition::OutOfFuel), false); });
  fields.Action("Explode", [this] { EndRun(static_cast<int>(DeathCondition::Explode), false); });
  fields.Action("Combo", [this] { ShowCombo(); });
}

void ResultsShowcase::ShowCombo() {
  const auto ui = UIController::instance();
  if (!ui) return;
  StateController::instance()->SetGameState(StateController::State::GameRunning);
  ui->SetActiveScreen(ScreenType::InGame);
  // This showcase goes out with the hub, so the display itself waits for its layout.
  const auto screen = ui->screenInGame();
  if (!screen || !screen->comboText) return;
  // The call is tied to the combo text and captures its own reference to it, not this component,
  // and checks that reference again after the second has passed.
  CallInSeconds(*screen->comboText, 1, [combo = screen->comboText] {
    if (combo) combo->Show(SVLocalization::GetTranslation("COMBO_ZOMBIES_1"), 50, true);
  });
}

void ResultsShowcase::EndRun(int deathCondition, bool isWin) {
  LevelController* levels = LevelController::instance();
  StateController* state = StateController::instance();
  const auto ui = UIController::instance();
  // All of these are checked before anything is changed, so a press without a selected level
  // leaves no half-made run behind.
  if (!levels || !state || !ui || !levels->selectedGameLevel) return Log::Warning("[ResultsShowcase] No run to end.");
  const GameLevel& level = *levels->selectedGameLevel;

  // Going back to running first means that a repeated press passes from running to an ending
  // again.
  state->SetGameState(StateController::State::GameRunning);
  CoinsController::instance()->AddRewardCoins(_coins, CoinsController::RewardCoinSource::Combo);
  levels->killedZombies = _zombies;
  levels->destroyedBoxes = _boxes;
  levels->deathCondition = static_cast<DeathCondition>(deathCondition);
  // A win passes all the rewards, a loss half of them rounded down but at least one: of 5 rewards
  // it passes 2, of 1 it passes 1.
  const int passed = isWin ? level.GetRewardsLength() : std::max(1, level.GetRewardsLength() / 2);
  levels->checkpointsPassed = passed;
  for (int i = 0; i < passed; ++i) {
    // Rewards that were claimed before are not queued again.
    if (!levels->progress().IsRewardClaimed(levels->selectedLevelNumber, i)) {
      levels->progress().unclaimedLevelRewards.push_back({levels->selectedLevelNumber, i});
    }
  }
  if (RunChestController* chest = RunChestController::instance()) chest->level = 4;
  state->SetGameState(isWin ? StateController::State::GameCompleted : StateController::State::GameOver);

  const float total = level.totalProgress();
  // With a total of 1000, a win reaches 1000 and a loss 550, and the transition gets 300 as its
  // first value.
  const float reached = isWin ? total : total * 0.55f;
  if (const auto results = ui->screenResult()) {
    if (auto* transition = results->node().GetComponent<ResultsScreenTransition>()) {
      // Progress and tips are handed over before the screen is made active.
      transition->SetProgress(total * 0.3f, reached, total);
    }
    results->SetTips(isWin ? ResultsTip::None : ResultsTip::Generic);
  }
  ui->SetActiveScreen(ScreenType::Result);
}

}  // namespace sv
