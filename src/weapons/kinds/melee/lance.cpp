/*
 * Turns the throttle's press and release edges into orders for the boulder's LanceController,
 * which does the moving and the damage. A press draws the lance in, and a release goes through
 * Fire to thrust it out.
 */
#include "weapons/kinds/melee/lance.h"

#include "engine/prelude.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/melee/lance_controller.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"

namespace sv {

SV_COMPONENT(Lance);

LanceController* Lance::lance() const { return _lance.get(); }

void Lance::OnGameStart() {
  BaseWeapon::OnGameStart();
  const Boulder* boulder = Boulder::Instance();
  _lance = boulder ? boulder->weapons().GetSubWeapon<LanceController>() : nullptr;
  active = false;
  lastPush = false;
  if (!_lance) return Log::Error("[Lance] There is no lance among the boulder's parts");
  // Goes straight to the forced retraction because SetActivated(false, ...) does nothing to a
  // lance that is not marked as extended.
  _lance->ForceRetractWeapon();
}

void Lance::FixedUpdate() {
  const Boulder* boulder = Boulder::Instance();
  if (!_lance || !boulder) return;
  const bool isPushing = boulder->input().isPushing;
  if (isPushing && !lastPush) {
    lastPush = true;
    active = false;
    _lance->SetActivated(false, false);
  }
  // lastPush makes this run once a release; after a game start nothing is thrust out until the
  // throttle has been pressed and let go.
  if (!isPushing && lastPush) {
    lastPush = false;
    active = true;
    Fire();
  }
}

void Lance::Fire() {
  if (!_lance) return;
  _lance->SetActivated(true, false);
  SoundManager::PlaySound("spikes1", true);
}

void Lance::ForceCooldown() {
  BaseWeapon::ForceCooldown();
  if (_lance) _lance->SetActivated(false, false);
}

}  // namespace sv
