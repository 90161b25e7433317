/*
 * Ends the run on a click in a fixed order: the lost flag if asked for, then normal time, then the
 * level controller's change of screen.
 */
#include "run/ui/end_game_button.h"

#include "core/controllers/state_controller.h"
#include "engine/prelude.h"
#include "run/level_controller.h"
#include "run/slowmo/slow_mo_controller.h"

namespace sv {

SV_COMPONENT(EndGameButton);

void EndGameButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("screen", _screen);
  fields("saveCoins", _saveCoins);
  fields("setLoseGame", _setLoseGame);
  fields("setLoseGameValue", _setLoseGameValue);
  fields("checkTutorialState", checkTutorialState);
  fields("showDuringTutorial", showDuringTutorial);
}

void EndGameButton::Start() {
  // Otherwise the node keeps whatever active state it had.
  if (checkTutorialState && StateController::IsTutorialActive()) node().SetActive(showDuringTutorial);
}

void EndGameButton::OnClick() {
  BaseButton::OnClick();
  if (_setLoseGame) StateController::SetDidLoseLastGame(_setLoseGameValue);
  // Covers a scene without a slow motion controller; with one, the resume below also clears its
  // stopped flag and raises its event.
  Time::SetTimeScale(1);
  if (SlowMoController* slowMo = SlowMoController::instance()) slowMo->ResumeTime(true);
  if (LevelController* levels = LevelController::instance()) levels->EndGameThenLoadScreen(_saveCoins, _screen);
}

}  // namespace sv
