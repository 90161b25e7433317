/*
 * Watches for the throttle's release and then draws a new set of blades under the boulder's
 * noRotateParent. FixedUpdate calls OnWeaponActivate, which runs the base activation and then
 * ActivateSabers. Each set ends itself; the weapon keeps references only to destroy those left
 * when it goes.
 */
#include "weapons/kinds/melee/phase_sabers_weapon.h"

#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/melee/phase_saber_controller.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"

namespace sv {

SV_COMPONENT(PhaseSabersWeapon);

void PhaseSabersWeapon::Describe(Fields& fields) {
  ActiveTimeWeapon::Describe(fields);
  fields("swordPrefab", swordPrefab);
  fields("swordLoadParticles", swordLoadParticles);
}

void PhaseSabersWeapon::FixedUpdate() {
  const Boulder* boulder = Boulder::Instance();
  if (!boulder || !weapon()) return;
  if (boulder->input().isPushing) {
    active = false;
    _lastPush = true;
  } else if (std::exchange(_lastPush, false)) {
    active = true;
    OnWeaponActivate();
  }
}

void PhaseSabersWeapon::OnWeaponActivate() {
  ActiveTimeWeapon::OnWeaponActivate();
  ActivateSabers();
}

void PhaseSabersWeapon::ActivateSabers() {
  const Boulder* boulder = Boulder::Instance();
  if (!swordPrefab || !boulder || !boulder->noRotateParent) {
    return Log::Error("[PhaseSabersWeapon] There are no blades, or no boulder to draw them round");
  }
  Node& upright = *boulder->noRotateParent;
  Node& blades =
      Instantiate(*swordPrefab, {.parent = &upright, .position = upright.transform().position(), .rotation = 0});
  if (auto* part = blades.GetComponent<SubWeapon>()) part->SetSource(*this);
  if (auto* controller = blades.GetComponent<PhaseSaberController>()) {
    // Cut reads its damage through pw and does nothing until this is set.
    controller->pw = this;
    // Sets that have destroyed themselves leave empty references; dropping them here keeps the
    // list from growing with every release.
    std::erase_if(_drawn, [](const Ref<PhaseSaberController>& set) { return !set; });
    _drawn.emplace_back(controller);
  }
  SoundManager::PlaySound("phase_buttonpress", true);
}

void PhaseSabersWeapon::OnDestroy() {
  for (const Ref<PhaseSaberController>& set : _drawn) {
    if (set) Destroy(set->node());
  }
}

}  // namespace sv
