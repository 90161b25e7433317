/*
 * Opens a sequence of popup pages and, if set to, holds time and mutes the engine meanwhile.
 * Closing the pages then ends in one of two ways: the hold is released here, or it is left in
 * place for the controls vignette.
 */
#include "run/prompts/modal_trigger.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "run/level_controller.h"
#include "run/slowmo/slow_mo_controller.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_sound_controller.h"
#include "world/boulder/controls/controls_vignette.h"
#include "world/boulder/controls/player_ui_controls.h"

namespace sv {

SV_COMPONENT(ModalTrigger);

void ModalTrigger::Describe(Fields& fields) {
  fields("_stopTimeOnPopup", _stopTimeOnPopup);
  fields("_level", _level);
  fields("_info", _info);
  fields("_forceActivateWeapon", _forceActivateWeapon);
  fields("_forceWeaponType", _forceWeaponType);
  fields("_forceCooldown", _forceCooldown);
}

void ModalTrigger::Validate() {
  if (_forceActivateWeapon && !_stopTimeOnPopup)
    throw std::runtime_error("_forceActivateWeapon needs _stopTimeOnPopup");
  if (_info.empty()) throw std::runtime_error("a modal trigger needs at least one page in _info");
}

void ModalTrigger::OnEntered(Collider& other) {
  if (_hasShown || !other.node().GetComponentInParent<Boulder>()) return;
  LevelController* levels = LevelController::instance();
  // The comparison is exact, so a `_level` of 1.5 would match no whole level number.
  if (!levels || _level != static_cast<float>(levels->lastUnlockedLevelNumber())) return;
  ForceTrigger();
}

void ModalTrigger::ForceTrigger() {
  // The callback tests a `Ref`, so a trigger destroyed while its pages are open is not called.
  ModalPopup::ShowPopupSequence(_info, [self = Ref(this)] {
    if (self) self->OnClosePopup();
  });
  if (_stopTimeOnPopup) {
    if (SlowMoController* slowMo = SlowMoController::instance()) slowMo->HoldTime(*this);
    BoulderSoundController::MuteEngine(true);
  }
  // Set here and not on entry, so a forced showing also uses up the one that entry would give.
  _hasShown = true;
}

void ModalTrigger::OnClosePopup() {
  if (!_stopTimeOnPopup) return;
  SlowMoController* slowMo = SlowMoController::instance();
  const PlayerUIControls* controls = PlayerUIControls::instance();
  if (_forceActivateWeapon && controls && controls->vignette) {
    // The vignette holds time from here, and resumes it.
    if (slowMo) slowMo->EventTimeResumed.Unsubscribe(this);
    controls->vignette->Open(_forceWeaponType, _forceCooldown);
    return;
  }
  // Reached with a forced weapon only if the controls or their vignette are absent. Falling
  // through to the release keeps time from staying stopped with nothing left to resume it.
  if (_forceActivateWeapon) Log::Error("[ModalTrigger] No controls vignette to hand over to; time resumes");
  if (slowMo) slowMo->ReleaseTime(*this);
  Time::SetTimeScale(1);
}

void ModalTrigger::OnDestroy() {
  if (SlowMoController* slowMo = SlowMoController::instance()) slowMo->EventTimeResumed.Unsubscribe(this);
}

}  // namespace sv
