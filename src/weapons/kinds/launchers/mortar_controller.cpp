/*
 * Flies a mortar shell and bursts it on its first target. OnSetBaseWeapon must run before Start,
 * because Launch refuses a shell without its weapon's numbers. From then on the shell works from
 * its own copies. It deals no damage itself: Explode hands damage, force and radius to the
 * ExplodeForce of the blast it spawns.
 */
#include "weapons/kinds/launchers/mortar_controller.h"

#include <cmath>

#include "core/pool/particle_pool.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/explode_force.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(MortarController);

void MortarController::Describe(Fields& fields) {
  fields("movementVelocity", movementVelocity);
  fields("targetVelocity", targetVelocity);
  fields("mortarMovementSpeed", mortarMovementSpeed);
  fields("explosionPrefab", explosionPrefab);
  fields("psL", psL);
  fields("psR", psR);
  fields("upgradeVisuals", upgradeVisuals);
  fields("sprite", sprite);
  fields("activateSound", activateSound);
  fields("lifeTime", lifeTime);
}

void MortarController::OnCreate() {
  rb = node().GetComponent<Body>();
  activated = false;
}

bool MortarController::IsTarget(std::string_view tag) {
  return tag == "Hill" || tag == "Destructible" || tag == "Zombie";
}

void MortarController::OnSetBaseWeapon() {
  _row = weaponUpgrade();
  _level = weapon()->level();
  _isArmed = true;
}

void MortarController::Launch() {
  if (!rb || !_isArmed) return Log::Error("[MortarController] A shell has no body or no weapon");
  const Boulder* boulder = Boulder::Instance();
  const Vec2 carried = boulder ? boulder->rigid2d().velocity() : Vec2(0);
  // Forward is the full speed and the rise half to all of it: speed 10 gives (10, 5) to (10, 10),
  // about 27 to 45 degrees, before the boulder's velocity is added.
  movementVelocity = carried + Vec2(1, Random::Range(0.5f, 1.0f)) * _row.speed;
  rb->SetVelocity(movementVelocity);
}

void MortarController::FixedUpdate() {
  if (rb) {
    const Vec2 velocity = rb->velocity();
    // A shell at rest has no direction; it keeps its last angle instead of being turned to 0.
    if (velocity != Vec2(0)) rb->SetRotation(std::atan2(velocity.y, velocity.x) * RAD_TO_DEG);
  }
  UpgradeVisuals();
}

void MortarController::UpgradeVisuals() {
  if (!_isArmed) return;
  for (const UpgradeVisuals::UpgradeVisual& look : upgradeVisuals) {
    // Later looks overwrite earlier ones, so the list has to rise by gate.
    if (look.levelGate > _level) continue;
    if (psL) psL->SetStartColor(look.gradient);
    if (psR) psR->SetStartColor(look.gradient);
    if (sprite) sprite->SetSprite(look.spriteSwap);
  }
}

void MortarController::OnTouched(const Contact& contact) {
  if (_hasExploded || !IsTarget(contact.other.node().tag())) return;
  Explode();
}

void MortarController::Explode() {
  _hasExploded = true;
  // A shell that never got its numbers spawns no blast; it only sounds and disappears.
  if (_isArmed && explosionPrefab) {
    const WeaponUpgradeLevel& row = _row;
    if (Node* blast =
            ParticlePool::InstantiateObject(explosionPrefab, transform().position(), Random::Range(0.0f, 360.0f))) {
      if (auto* force = blast->GetComponent<ExplodeForce>()) {
        force->destructibleDamage = row.destructibleDamage;
        force->power = row.force;
        force->radiusAffectsSize = true;
        force->radius = row.range;
      }
    }
  }
  SoundManager::PlaySound("rocket_explode", true);
  Destroy(node());
}

}  // namespace sv
