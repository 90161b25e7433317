/*
 * Keeps the charge count and the single countdown that refills it. Fire spends a charge and starts
 * the countdown, Update runs it down and returns a charge at its end, and canFire reads the
 * result. The numbers come from the weapon's current upgrade row on each call, so a change of row
 * takes effect at once. SetWeapon must come first, as reading the row without a weapon throws.
 */
#include "weapons/mount/base_weapon.h"

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "run/level_controller.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "world/boulder/boulder.h"
#include "world/objects/destructible.h"

namespace sv {

void BaseWeapon::Describe(Fields& fields) { fields("weaponSpriteRenderer", weaponSpriteRenderer); }

void BaseWeapon::SetWeapon(std::shared_ptr<Weapon> weapon) {
  if (!weapon) return Log::Error("[BaseWeapon] {} was given no weapon", node().name());
  _weapon = std::move(weapon);
  OnWeaponSet();
}

void BaseWeapon::OnWeaponSet() {
  if (weaponSpriteRenderer) weaponSpriteRenderer->SetSprite(_weapon->GetBoulderSprite());
}

void BaseWeapon::Start() {
  LevelController* level = LevelController::instance();
  // A scene without levels, such as a test course, is a run that has begun.
  if (!level || level->hasLevelSpawned) return OnGameStart();
  // The call through this pointer is virtual, so an override of OnGameStart is what runs.
  level->levelStartEvent.Subscribe(this, &BaseWeapon::OnGameStart);
}

void BaseWeapon::OnGameStart() {
  if (LevelController* level = LevelController::instance()) level->levelStartEvent.Unsubscribe(this);
  cooldownTimeLeft = 0;
  chargesLeft = maxCharges();
  hasGameStarted = true;
}

void BaseWeapon::Update() {
  // A cooldown of zero or less never returns a charge here, and canCooldown lets a derived weapon
  // hold the countdown where it is.
  if (!_weapon || cooldownDuration() <= 0 || !canCooldown() || cooldownTimeLeft <= 0) return;
  cooldownTimeLeft -= Time::deltaTime();
  if (cooldownTimeLeft > 0) return;
  ++chargesLeft;
  // One countdown serves the charges in turn: with a maximum of 3, going from 1 to 2 starts it
  // again, and going from 2 to 3 leaves it stopped.
  if (chargesLeft < maxCharges()) cooldownTimeLeft = cooldownDuration();
  OnCooldown();
}

// Without charges the count is ignored: a shot takes it from 0 to -1 and the countdown brings it
// back to 0, while the time left alone decides.
bool BaseWeapon::canFire() const { return maxCharges() <= 0 ? cooldownTimeLeft <= 0 : chargesLeft > 0; }

void BaseWeapon::Fire() {
  if (useChargeOnFire()) UseCharge();
  if (startCooldownOnFire()) StartCooldown();
}

void BaseWeapon::ForceResetCooldown() {
  cooldownTimeLeft = 0;
  chargesLeft = maxCharges();
  EventSkillCooldown.Raise();
}

void BaseWeapon::ForceCooldown() {
  cooldownTimeLeft = 0;
  ++chargesLeft;
  EventSkillCooldown.Raise();
}

void BaseWeapon::OnCooldown() { EventSkillCooldown.Raise(); }

const WeaponUpgradeLevel& BaseWeapon::weaponUpgrade() const {
  if (!_weapon) throw std::logic_error("a weapon behaviour was used before the mount gave it its weapon");
  return _weapon->currentUpgradeLevel();
}

float BaseWeapon::cooldownDuration() const { return weaponUpgrade().cooldown; }

int BaseWeapon::maxCharges() const { return weaponUpgrade().maxCharges; }

float BaseWeapon::cooldownProgress() const {
  const float duration = cooldownDuration();
  // The check keeps a zero or negative cooldown out of the division.
  return duration > 0 ? Clamp01(cooldownTimeLeft / duration) : 0;
}

float BaseWeapon::GetDestructibleDamage(const Destructible& destructible) const {
  return GetDestructibleDamage(destructible.matType);
}

float BaseWeapon::GetDestructibleDamage(MaterialType material) const {
  const Boulder* boulder = Boulder::Instance();
  // The power ball replaces the result outright, so neither material nor upgrade row matters while
  // it runs.
  if (boulder && boulder->isPowerBallActive()) return Boulder::POWER_BALL_DAMAGE;
  return GetDestructibleDamageMultiplier(material) * weaponUpgrade().destructibleDamage;
}

float BaseWeapon::GetDestructibleDamageMultiplier(MaterialType material) const {
  return _weapon->weaponVariable()->GetDamageMultiplier(material);
}

}  // namespace sv
