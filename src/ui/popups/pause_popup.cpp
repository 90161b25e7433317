/*
 * Freezes time and shows the pause screen by switching the node directly, without `OpenPopup` or
 * `ClosePopup`, so no tween, stack entry or input blocker is involved.
 */
#include "ui/popups/pause_popup.h"

#include "core/controllers/state_controller.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "run/slowmo/slow_mo_controller.h"
#include "ui/screens/ui_controller.h"

namespace sv {

SV_COMPONENT(PausePopup);

void PausePopup::OnCreate() {
  StateController::OnStateChange().Subscribe(this, [this](StateController::State state) {
    // Runs on a change to any state but `GameRunning`, even if the game was not paused.
    if (state != StateController::State::GameRunning) Unpause();
  });
}

void PausePopup::Pause() {
  if (SlowMoController* slowMo = SlowMoController::instance()) {
    slowMo->StopTime();
  } else {
    Time::SetTimeScale(0);
  }
  node().SetActive(true);
  if (!StateController::isDemoMode()) return;
  // Demo mode hides the run's display, except while paused.
  const auto ui = UIController::instance();
  const auto screen = ui ? ui->FindScreen(ScreenType::InGame) : nullptr;
  if (screen && screen->canvasGroup) screen->canvasGroup->SetAlpha(1);
}

void PausePopup::Unpause() {
  // Makes the same choice as `Pause`, so that time is resumed by whichever means stopped it.
  if (SlowMoController* slowMo = SlowMoController::instance()) {
    slowMo->ResumeTime(true);
  } else {
    Time::SetTimeScale(1);
  }
  node().SetActive(false);
}

}  // namespace sv
