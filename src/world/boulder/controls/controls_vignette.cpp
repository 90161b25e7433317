/*
 * Waits for one weapon's button to be pressed. Open finds the button, checks that its weapon can
 * fire, keeps time stopped if it already is, moves the vignette over the button and subscribes to
 * its press. The press drops the subscription, closes the vignette and then tells the listeners.
 * The button reference doubles as the open state.
 */
#include "world/boulder/controls/controls_vignette.h"

#include "engine/animation/tween.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "run/slowmo/slow_mo_controller.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/ability_button.h"
#include "weapons/mount/base_weapon.h"
#include "world/boulder/controls/player_ui_controls.h"

namespace sv {
namespace {

AbilityButton* FindButton(WeaponType type) {
  const PlayerUIControls* controls = PlayerUIControls::instance();
  if (!controls) return nullptr;
  for (const Ref<AbilityButton>& button : controls->abilityButtons) {
    if (!button) continue;
    const BaseWeapon* weapon = button->weapon();
    if (button->isActive() && weapon && weapon->weapon() && weapon->weapon()->type() == type) return button.get();
  }
  return nullptr;
}

}  // namespace

SV_COMPONENT(ControlsVignette);

void ControlsVignette::OnDestroy() {
  Unsubscribe();
  if (SlowMoController* slowMo = SlowMoController::instance()) slowMo->EventTimeResumed.Unsubscribe(this);
}

AbilityButton* ControlsVignette::button() const { return _button.get(); }

void ControlsVignette::Open(WeaponType type, bool forceCooldown) {
  // Opened again while it waits, it must let go of the former button first, or a press there would
  // still close it.
  Unsubscribe();
  AbilityButton* button = FindButton(type);
  if (!button) {
    Log::Warning("[ControlsVignette] No ability button carries a {}; nothing to wait for", WeaponTypeName(type));
    return Close();
  }
  BaseWeapon& weapon = *button->weapon();
  // Must come before the check below, since a weapon still recharging would otherwise close the
  // vignette at once.
  if (forceCooldown) {
    weapon.ForceCooldown();
    button->ForceSkillRevert();
  }
  if (!weapon.canFire()) {
    Log::Warning("[ControlsVignette] The {} cannot fire yet; nothing to wait for", WeaponTypeName(type));
    return Close();
  }
  _button = button;
  if (SlowMoController* slowMo = SlowMoController::instance(); slowMo && slowMo->isTimeStopped) slowMo->HoldTime(*this);
  transform().SetPosition(button->transform().position());
  button->EventButtonPress.Subscribe(this, &ControlsVignette::OnButtonPress);
  node().SetActive(true);
  if (CanvasGroup* group = node().GetComponent<CanvasGroup>()) {
    Tweens::Kill(*group);
    group->SetAlpha(0);
    // Unscaled, because time may be held at this point and a scaled fade would stay at alpha 0.
    UiTweens::Fade(*group, 1, FADE_SECONDS).Unscaled();
  }
}

void ControlsVignette::OnButtonPress() {
  Unsubscribe();
  // Closed before the event is raised, so a listener may call Open for the next weapon without
  // this Close hiding it again.
  Close();
  EventButtonPress.Raise();
}

void ControlsVignette::Unsubscribe() {
  if (_button) _button->EventButtonPress.Unsubscribe(this);
  _button = nullptr;
}

void ControlsVignette::Close() {
  if (SlowMoController* slowMo = SlowMoController::instance()) slowMo->ReleaseTime(*this);
  Time::SetTimeScale(1);
  node().SetActive(false);
}

}  // namespace sv
