/*
 * Pauses or resumes the game through the pause overlay, as the pauseGame field says. A click leads
 * to Pause or Unpause, and coming back to the application during a running game pauses as well.
 * The earliest time to resume is shared, so it holds even when one button pauses and another
 * resumes.
 */
#include "ui/buttons/pause_button.h"

#include "core/controllers/state_controller.h"
#include "engine/device/application.h"
#include "engine/prelude.h"
#include "ui/popups/pause_popup.h"
#include "ui/popups/popup_controller.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(PauseButton);

namespace {

struct Shared {
  Ref<PauseButton> instance;
  float nextUnpauseTime = 0;
};

}  // namespace

Ref<PauseButton> PauseButton::instance() { return Global<Shared>().instance; }

void PauseButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("pauseGame", pauseGame);
}

void PauseButton::OnCreate() {
  BaseButton::OnCreate();
  // The first button to wake is kept; later ones do not displace it.
  if (!instance()) Global<Shared>().instance = this;
  Application::pauseChanged().Subscribe(this, &PauseButton::OnApplicationPause);
}

void PauseButton::OnClick() {
  BaseButton::OnClick();
  if (pauseGame) {
    Pause();
  } else if (Time::unscaledTime() > Global<Shared>().nextUnpauseTime) {
    Unpause();
  }
}

void PauseButton::Pause() {
  // Unscaled, since game time may stand still during a pause and would then never pass this limit.
  Global<Shared>().nextUnpauseTime = Time::unscaledTime() + MIN_PAUSE_TIME;
  if (const Ref<PausePopup> overlay = FindOverlay()) overlay->Pause();
}

void PauseButton::Unpause() {
  if (const Ref<PausePopup> overlay = FindOverlay()) overlay->Unpause();
}

Ref<PausePopup> PauseButton::FindOverlay() {
  const auto popups = PopupController::instance();
  const Ref<PausePopup> overlay = popups ? popups->pausePopup() : nullptr;
  if (!overlay) Log::Error("[PauseButton] There is no pause overlay");
  return overlay;
}

void PauseButton::OnApplicationPause(bool isPaused) {
  // Acts on the return, not on leaving, and only for a button that is showing.
  if (isPaused || !node().activeInHierarchy()) return;
  const Boulder* boulder = Boulder::Instance();
  if (StateController::IsGameRunning() && boulder && !boulder->dead) Pause();
}

}  // namespace sv
