/*
 * Fires a drone whenever the weapon's countdown is over, checked once per physics step while the
 * run is on. Fire links the new drone to this weapon with SetSource. Charged comes back from the
 * animation through the action registered in Describe; it gives sound and particles only and does
 * not decide when the next shot leaves.
 */
#include "weapons/kinds/launchers/c4_drone_weapon.h"

#include "core/controllers/state_controller.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/launchers/c4_drone.h"
#include "weapons/model/weapon.h"

namespace sv {

SV_COMPONENT(C4DroneWeapon);

void C4DroneWeapon::Describe(Fields& fields) {
  BaseWeapon::Describe(fields);
  fields("dronePrefab", dronePrefab);
  fields("droneLoadParticles", droneLoadParticles);
  fields("droneFireTransform", droneFireTransform);
  fields("animator", animator);
  fields.Action("Charged", [this] { Charged(); });
}

void C4DroneWeapon::OnCreate() { _timeStart = Time::time(); }

void C4DroneWeapon::FixedUpdate() {
  if (!weapon() || !StateController::IsGameRunning()) return;
  // Both must hold: a countdown already over 0.4 s after OnCreate still waits until the full
  // second has passed.
  if (Time::time() - _timeStart >= INITIAL_FIRE_DELAY && cooldownTimeLeft <= 0) Fire();
}

void C4DroneWeapon::Fire() {
  BaseWeapon::Fire();
  Log::Info("[C4DroneWeapon] Firing Rocket");
  if (!dronePrefab) return Log::Error("[C4DroneWeapon] {} has no drone", node().name());
  const Vec2 at = (droneFireTransform ? *droneFireTransform : node()).transform().position();
  Node& drone = Instantiate(*dronePrefab, {.position = at, .rotation = 0});
  if (auto* controller = drone.GetComponent<C4Drone>()) controller->SetSource(*this);
  SoundManager::PlaySound("rocket_fire", true);
  if (animator) animator->Trigger("fire");
}

void C4DroneWeapon::Charged() {
  SoundManager::PlaySound("rocket_load", true);
  if (droneLoadParticles) droneLoadParticles->Play();
}

}  // namespace sv
