/*
 * Grows a trigger cone from nothing to full size and damages what its edge reaches. Fire aims the
 * cone, picks the effect for the weapon's level and sets isFiring; FixedUpdate then enlarges it
 * step by step and clears the flag at maxScale. OnEntered applies the damage from the source
 * weapon's current upgrade row.
 */
#include "weapons/kinds/guns/shotgun_damage_cone.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/mount/base_weapon.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {

SV_COMPONENT(ShotgunDamageCone);

void ShotgunDamageCone::Describe(Fields& fields) {
  fields("parent", parent);
  fields("maxScale", maxScale);
  fields("scaleDuration", scaleDuration);
  fields("particles", particles);
  fields("rotater", rotater);
  fields("upgradeVisuals", upgradeVisuals);
  fields("shotgunFxTypes", shotgunFxTypes);
}

void ShotgunDamageCone::Validate() {
  if (shotgunFxTypes.size() < upgradeVisuals.size()) {
    throw std::invalid_argument("shotgunFxTypes needs an effect for each entry of upgradeVisuals");
  }
  // FixedUpdate divides by this value.
  if (scaleDuration <= 0) throw std::invalid_argument("scaleDuration must be above 0");
}

void ShotgunDamageCone::FixedUpdate() {
  if (!isFiring) return transform().SetLocalScale(0);
  float size = transform().localScale().x + Time::fixedDeltaTime() / scaleDuration;
  // The step that reaches maxScale still shows the full size; the next one finds isFiring cleared
  // and shrinks the cone to 0. With the defaults the growth takes 3 * 0.15 = 0.45 seconds.
  if (size >= maxScale) {
    size = maxScale;
    isFiring = false;
  }
  transform().SetLocalScale(size);
}

void ShotgunDamageCone::Fire() {
  if (isFiring) return;
  if (rotater) rotater->RotateImmediate();
  isFiring = true;
  UpgradeVisuals();
  if (particles) particles->Play();
}

void ShotgunDamageCone::UpgradeVisuals() {
  if (!source() || !weapon()) return;
  const int level = weapon()->level();
  for (size_t i = 0; i < upgradeVisuals.size() && i < shotgunFxTypes.size(); ++i) {
    // Later entries overwrite earlier ones, so the gates should rise through the list: with gates
    // 0, 5 and 10, level 7 ends on the second effect. If no gate is reached, the effect in use
    // stays.
    if (upgradeVisuals[i].levelGate <= level) particles = shotgunFxTypes[i];
  }
}

void ShotgunDamageCone::OnEntered(Collider& other) {
  BaseWeapon* gun = source();
  if (!gun || !gun->weapon()) return;
  const WeaponUpgradeLevel& row = gun->weaponUpgrade();
  const std::string& tag = other.node().tag();
  if (tag == "Zombie") {
    if (auto* zombie = other.node().GetComponent<Zombie>(); zombie && !zombie->IsDead()) {
      zombie->TakeDamage(row.damage, row.tierNumber, true);
    }
  } else if (tag == "Destructible") {
    if (auto* block = other.node().GetComponent<Destructible>()) {
      block->ApplyDamage(gun->GetDestructibleDamage(*block), row.tierNumber);
    }
  }
}

}  // namespace sv
