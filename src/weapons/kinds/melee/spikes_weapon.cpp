/*
 * Brings out the spike ring when the throttle is pressed, through OnWeaponActivate and
 * ActivateSpikes. One ring is created at the first activation and reused afterwards; folding it
 * away on release is the SpikesController's own work.
 */
#include "weapons/kinds/melee/spikes_weapon.h"

#include "engine/prelude.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/melee/spikes_controller.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"

namespace sv {

SV_COMPONENT(SpikesWeapon);

void SpikesWeapon::Describe(Fields& fields) {
  ActiveTimeWeapon::Describe(fields);
  fields("spikesPrefab", spikesPrefab);
}

void SpikesWeapon::FixedUpdate() {
  const Boulder* boulder = Boulder::Instance();
  if (!boulder || !weapon()) return;
  if (!boulder->input().isPushing) {
    _lastPush = false;
    active = false;
  } else if (!_lastPush) {
    // Marks the press as handled, so holding the throttle activates the ring once.
    _lastPush = true;
    active = true;
    OnWeaponActivate();
  }
}

void SpikesWeapon::OnWeaponActivate() {
  ActiveTimeWeapon::OnWeaponActivate();
  ActivateSpikes();
}

void SpikesWeapon::ActivateSpikes() {
  if (!_controller) {
    const Boulder* boulder = Boulder::Instance();
    if (!spikesPrefab || !boulder) return Log::Error("[SpikesWeapon] There is no ring or no boulder to put it on");
    Node& upright = *boulder->noRotateParent;
    Node& ring =
        Instantiate(*spikesPrefab, {.parent = &upright, .position = upright.transform().position(), .rotation = 0});
    _controller = ring.RequireComponent<SpikesController>();
    // The ring takes its radius, spike scale and damage from this source, so it has to be set
    // before the ring's Start.
    _controller->SetSource(*this);
  } else {
    // End switched the node off, so it is switched on again before the animation is restarted.
    _controller->node().SetActive(true);
    _controller->Activate();
  }
  SoundManager::PlaySound("phase_buttonpress", true);
}

// The ring hangs on the boulder rather than on this weapon, so it would outlive it.
void SpikesWeapon::OnDestroy() {
  if (_controller) Destroy(_controller->node());
}

}  // namespace sv
